/*
 * Keeps the known scenes by name and at most one requested change. Load only records the request;
 * ChangeSceneIfDue destroys the old scene, builds the new one dormant and then wakes its roots.
 */
#include "engine/core/stage.h"

#include "engine/core/world.h"

#include <map>
#include <optional>
#include <stdexcept>

namespace Engine {
namespace {

struct StageState {
    std::map<std::string, std::function<void(Scene&)>, std::less<>> scenes;
    std::string current;
    std::optional<SceneLoad> pending;
};

StageState& TheStage() { return RunState<StageState>(); }

} // namespace

Object& Scene::Add(std::string name) { return *_roots.emplace_back(World::Get().CreateDormant(std::move(name))); }

void Stage::AddScene(std::string_view name, std::function<void(Scene&)> build) {
    TheStage().scenes[std::string(name)] = std::move(build);
}

SceneLoad Stage::Load(std::string_view name) {
    if (!TheStage().scenes.contains(name)) throw std::invalid_argument(fmt::format("unknown scene: {}", name));
    SceneLoad load;
    load._state->scene = name;
    TheStage().pending = load;
    return load;
}

const std::string& Stage::SceneName() { return TheStage().current; }

void Stage::ChangeSceneIfDue() {
    StageState& stage = TheStage();
    if (!stage.pending) return;
    const auto load = stage.pending->_state;
    load->progress = SceneLoad::kReady;
    if (!load->allowed) return;

    // Cleared first, so that a Load made while the old scene ends or the new one is built stays
    // pending for the next call.
    stage.pending.reset();
    World::Get().DestroyScene();
    stage.current = load->scene;
    Scene scene;
    Guarded([&] { stage.scenes.at(load->scene)(scene); });
    for (const auto& root : scene._roots) {
        // A root may be gone by now, destroyed by the callbacks of one woken before it.
        if (root) World::Wake(*root);
    }
    load->progress = 1;
}

} // namespace Engine
