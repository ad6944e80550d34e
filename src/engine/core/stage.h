#pragma once

#include "engine/core/object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A scene being built. Its objects come to life only when it is complete, in the order in which they were added.
class Scene {
public:
    Object& Add(std::string name);

private:
    friend class Stage;

    std::vector<Handle<Object>> _roots;
};

/// A scene change that has been asked for. Copies refer to the same one.
class SceneLoad {
public:
    /// Where the progress rests while a loaded scene waits to be allowed in.
    static constexpr float kReady = 0.9f;

    float Progress() const { return _state->progress; }
    bool IsDone() const { return _state->progress >= 1; }
    void AllowActivation(bool allowed) const { _state->allowed = allowed; }

private:
    friend class Stage;

    struct State {
        std::string scene;
        float progress = 0;
        bool allowed = true;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// Holds one scene at a time.
class Stage {
public:
    static void AddScene(std::string_view name, std::function<void(Scene&)> build);

    /// Replaces the scene at the start of the next frame, unless the load is held back. A later request takes the
    /// place of an earlier one. Throws for an unknown name.
    static SceneLoad Load(std::string_view name);
    static const std::string& SceneName();

private:
    friend class Runtime;

    static void ChangeSceneIfDue();
};

} // namespace Engine
