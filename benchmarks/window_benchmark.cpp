// The heaviest battle in the game's own window, opened as the game opens it, on whatever display there is (a virtual
// one under xvfb-run): how many frames a second reach the window, with the renderer that the game chooses for it and
// through OpenGL. Without a display it says that it was skipped.

#include "app/launch.h"
#include "engine/core/application.h"
#include "engine/graphics/drawable.h"
#include "engine/input/input.h"
#include "engine/services/display.h"
#include "engine/ui/inspection.h"
#include "framework/ui/menus_manager.h"
#include "game/data/screen_names.h"
#include "platform/desktop/desktop.h"
#include "played_game.h"
#include "playtest/autopilot.h"
#include "playtest/field.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace Playtest {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using namespace Engine;
using Extensions::Ostrovane::UI::MenusManager;

/// Of real time, for the guns to fill the field, then to count the frames.
constexpr Seconds kWarmUp{5};
constexpr Seconds kMeasured{10};
/// For the start menu and the battle to come.
constexpr Seconds kPatience{60};
constexpr int kFramesOfPress = 3;

/// What a run in the window found.
struct WindowRun {
    std::vector<Clock::time_point> shown; // when each frame of the measured stretch was drawn
    std::string renderer;
    Vec2 size;
    std::string failure;
};

/// Presses PLAY, flies the battle with the autopilot, notes when each frame is drawn while it is measuring, and closes
/// the game when it is done. It draws nothing; it is drawn after everything else.
class WindowPilot final : public Drawable {
public:
    explicit WindowPilot(WindowRun& run) : _run(run) { layer = SortingLayer::Overlay; }

    void Draw(Painter& /*painter*/) const override {
        if (_measuring) _run.shown.push_back(Clock::now());
    }

private:
    void OnStart() override { StartRoutine(Play()); }

    void OnFrame() override {
        if (!_flying || !MenusManager::IsActive(Shardvane::ScreenNames::kBattle)) return;
        if (const std::optional<float> target = _autopilot.Aim(Field::Read()))
            InputFeed::Press(Autopilot::FingerFor(*target));
    }

    Routine Play() {
        const Clock::time_point launched = Clock::now();
        // A player back at a game that earned while it was away collects that on the way.
        while (!MenusManager::IsActive(Shardvane::ScreenNames::kBattle)) {
            if (Clock::now() - launched > kPatience) co_return Fail("the battle never began");
            const std::optional<Vec2> collect = Reachable("GetButton");
            const std::optional<Vec2> play = Reachable("GameManager.StartGame");
            if (collect) {
                co_await Tap(*collect);
            } else if (play) {
                co_await Tap(*play);
            }
            co_await NextFrame();
        }
        _flying = true;

        const Clock::time_point warm = Clock::now() + std::chrono::duration_cast<Clock::duration>(kWarmUp);
        while (Clock::now() < warm) co_await NextFrame();
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(Display::Get().Renderer(), &info);
        _run.renderer = info.name ? info.name : "";
        _run.size = Display::Get().OutputSize();
        _measuring = true;
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(kMeasured);
        while (Clock::now() < end) co_await NextFrame();
        _measuring = false;
        if (!MenusManager::IsActive(Shardvane::ScreenNames::kBattle)) {
            _run.failure = "the battle ended while it was measured";
        }
        Application::Quit();
    }

    static Routine Tap(Vec2 point) {
        InputFeed::Press(point);
        for (int frame = 0; frame < kFramesOfPress; ++frame) co_await NextFrame();
        InputFeed::Release();
        co_await NextFrame();
    }

    /// Where a touch would press that button, while one can.
    static std::optional<Vec2> Reachable(std::string_view name) {
        for (const Inspection::Button& button : Inspection::Buttons()) {
            if (button.name == name && button.interactable && !button.covered && button.touchPoint) {
                return button.touchPoint;
            }
        }
        return std::nullopt;
    }

    void Fail(std::string failure) {
        _run.failure = std::move(failure);
        Application::Quit();
    }

    WindowRun& _run;
    Autopilot _autopilot;
    bool _flying = false;
    bool _measuring = false;
};

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

/// `renderer` names SDL's renderer to use, or is empty for the one that the game chooses.
void HeaviestBattleInTheWindow(benchmark::State& state, const char* renderer) {
    if (!HasDisplay()) return state.SkipWithError("skipped: there is no display; run it under xvfb-run");
    const TemporaryFolder data("benchmark");
    {
        Game game(data.Path());
        Game::FitHeaviestGuns();
    }
    if (*renderer) {
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, renderer, SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }

    WindowRun run;
    for ([[maybe_unused]] auto stretch : state) {
        Runtime runtime({.assets = Shardvane::App::InstalledAssets(), .seed = 1});
        std::optional<Platform::Desktop> desktop;
        try {
            desktop.emplace(Platform::Settings{.data = data.Path()});
        } catch (const std::runtime_error& failure) {
            return state.SkipWithError(fmt::format("skipped: {}", failure.what()).c_str());
        }
        Shardvane::App::Launch();
        Object& pilot = Object::Create("WindowPilot");
        pilot.KeepAcrossScenes();
        pilot.Add<WindowPilot>(run);
        desktop->Run(runtime);
    }
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (!run.failure.empty()) return state.SkipWithError(run.failure.c_str());

    std::vector<double> intervals;
    for (std::size_t frame = 1; frame < run.shown.size(); ++frame) {
        intervals.push_back(std::chrono::duration<double, std::milli>(run.shown[frame] - run.shown[frame - 1]).count());
    }
    std::ranges::sort(intervals);
    const auto at = [&](double fraction) {
        return intervals.empty()
                   ? 0.0
                   : intervals[std::min(intervals.size() - 1, static_cast<std::size_t>(fraction * intervals.size()))];
    };
    state.counters["frames_per_second"] = static_cast<double>(run.shown.size()) / kMeasured.count();
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.SetLabel(fmt::format("{} renderer, {}x{}", run.renderer, run.size.x, run.size.y));
}

BENCHMARK_CAPTURE(HeaviestBattleInTheWindow, AsTheGameOpensIt, "")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HeaviestBattleInTheWindow, ThroughOpenGl, "opengl")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Playtest
