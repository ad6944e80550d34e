// The game's own window, opened as the game opens it, on whatever display there is (a virtual one under xvfb-run): how
// many frames a second of the heaviest battle reach it, with the renderer that the game chooses for it and through
// OpenGL; how soon a fresh process shows a PLAY that can be pressed, and how much memory it holds at the start menu and
// after forty levels, beside Debian's chromium-bsu in the same display where that is installed. Without a display it
// says that it was skipped.

#include "app/launch.h"
#include "engine/core/application.h"
#include "engine/graphics/drawable.h"
#include "engine/input/input.h"
#include "engine/services/display.h"
#include "engine/ui/inspection.h"
#include "framework/data/with_properties.h"
#include "framework/ui/menus_manager.h"
#include "game/data/screen_names.h"
#include "game/data/support_properties.h"
#include "platform/desktop/desktop.h"
#include "played_game.h"
#include "playtest/autopilot.h"
#include "playtest/field.h"
#include "shown_windows.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ; // NOLINT(readability-redundant-declaration): unistd.h declares it only for _GNU_SOURCE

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

/// A finger's press on that point and its release, over a few frames.
Routine Tap(Vec2 point) {
    InputFeed::Press(point);
    for (int frame = 0; frame < kFramesOfPress; ++frame) co_await NextFrame();
    InputFeed::Release();
    co_await NextFrame();
}

/// Where a touch would press that button, while one can.
std::optional<Vec2> Reachable(std::string_view name) {
    for (const Inspection::Button& button : Inspection::Buttons()) {
        if (button.name == name && button.interactable && !button.covered && button.touchPoint) {
            return button.touchPoint;
        }
    }
    return std::nullopt;
}

/// Steers the ship by the autopilot's finger while the battle's screen is up.
void Fly(Autopilot& autopilot) {
    if (!MenusManager::IsActive(Shardvane::ScreenNames::kBattle)) return;
    if (const std::optional<float> target = autopilot.Aim(Field::Read()))
        InputFeed::Press(Autopilot::FingerFor(*target));
}

/// The names of the buttons shown, for a message.
std::string ShownButtons() {
    std::string names;
    for (const Inspection::Button& button : Inspection::Buttons()) names += (names.empty() ? "" : ", ") + button.name;
    return names;
}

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
        if (_flying) Fly(_autopilot);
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

// A fresh process for each measure of the start, as a player's launch is: this program started again with the task in
// its environment, running the game as its own main does, and writing what it found to a file.
constexpr const char* kTaskVariable = "SHARDVANE_WINDOW_TASK"; // kStartTask or kLevelsTask
constexpr const char* kDataVariable = "SHARDVANE_WINDOW_DATA";
constexpr const char* kReportVariable = "SHARDVANE_WINDOW_REPORT";
constexpr std::string_view kStartTask = "start";
constexpr std::string_view kLevelsTask = "levels";
constexpr int kLaunches = 5;
constexpr int kLevelsPlayed = 40;
/// Of the start menu drawn before its memory is read, by when every picture it shows has been drawn.
constexpr Seconds kMenuShown{3};
/// For a level to be won.
constexpr Seconds kPatienceForALevel{180};
constexpr const char* kPlay = "GameManager.StartGame";
constexpr const char* kCollect = "MenuVictory.GetCoinClick";
/// What a player presses to go on from a screen that is neither the battle nor its victory.
constexpr const char* kWaysOn[] = {"GetButton", kPlay, "RestartButton"};
/// Of a fresh process's output, in a message that says why it failed.
constexpr std::size_t kMostOutputShown = 400;
constexpr const char* kPeer = "/usr/games/chromium-bsu";
constexpr const char* kPeerTitle = "Chromium B.S.U.";

double Since(Clock::time_point start, Clock::time_point end = Clock::now()) { return Seconds(end - start).count(); }

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// What a fresh process found, by name; "failure" says what went wrong, if anything did.
using Findings = std::map<std::string, std::string>;

/// Watches the start menu in a fresh process: when a player could first press PLAY on a drawn frame, and the most
/// memory held once the menu has been shown for a while. Drawn after everything else; it draws nothing.
class StartMenuWatch final : public Drawable {
public:
    explicit StartMenuWatch(Findings& findings) : _findings(findings) { layer = SortingLayer::Overlay; }

    void Draw(Painter& /*painter*/) const override {
        if (!_ready) {
            if (Reachable(kPlay)) _ready = Clock::now();
        } else if (Clock::now() - *_ready >= kMenuShown) {
            _findings["ready_ns"] = std::to_string(_ready->time_since_epoch().count());
            _findings["menu_MB"] = std::to_string(PeakResidentMegabytes());
            Application::Quit();
        }
    }

private:
    Findings& _findings;
    mutable std::optional<Clock::time_point> _ready;
};

/// Plays level after level in a fresh process, with the autopilot flying and each victory collected, which takes the
/// game back to the start menu; notes the most memory held at the start menu and after each level won.
class LevelsPilot final : public Component {
public:
    explicit LevelsPilot(Findings& findings) : _findings(findings) {}

private:
    void OnStart() override { StartRoutine(Play()); }

    void OnFrame() override {
        if (_flying) Fly(_autopilot);
    }

    Routine Play() {
        const Clock::time_point launched = Clock::now();
        while (!Reachable(kPlay)) co_await NextFrame();
        while (Clock::now() - launched < kMenuShown) co_await NextFrame();
        _findings["menu_MB"] = std::to_string(PeakResidentMegabytes());

        Clock::time_point lastWon = Clock::now();
        for (int won = 0; won < kLevelsPlayed;) {
            if (Clock::now() - lastWon > kPatienceForALevel) {
                co_return Fail(fmt::format("stuck after {} levels won, among the buttons {}", won, ShownButtons()));
            }
            // The battle's screen stays beneath its victory, where the finger is wanted for the buttons.
            _flying = !Reachable(kCollect);
            if (!_flying) InputFeed::Release();
            if (const std::optional<Vec2> collect = Reachable(kCollect)) {
                if (++won == 1) _findings["first_level_MB"] = std::to_string(PeakResidentMegabytes());
                lastWon = Clock::now();
                co_await Tap(*collect);
                while (Reachable(kCollect) && Clock::now() - lastWon < kPatienceForALevel) co_await NextFrame();
                continue;
            }
            for (const char* way : kWaysOn) {
                if (const std::optional<Vec2> press = Reachable(way)) {
                    co_await Tap(*press);
                    break;
                }
            }
            co_await NextFrame();
        }
        _findings["levels_MB"] = std::to_string(PeakResidentMegabytes());
        _findings["level"] = std::to_string(Extensions::Ostrovane::Data::WithProperties::Common().Level);
        _findings["minutes"] = std::to_string(Since(launched) / 60);
        Application::Quit();
    }

    void Fail(std::string failure) {
        _findings["failure"] = std::move(failure);
        Application::Quit();
    }

    Findings& _findings;
    Autopilot _autopilot;
    bool _flying = false;
};

/// The task of a fresh process: the game started as its main starts it, on the save that it was given.
void AsAFreshGame(benchmark::State& state) {
    const char* const asked = std::getenv(kTaskVariable);
    const std::string_view task = asked ? asked : "";
    Findings findings;
    for ([[maybe_unused]] auto run : state) {
        try {
            Shardvane::App::CheckInstallation();
            Runtime runtime({.assets = Shardvane::App::InstalledAssets(), .seed = 1});
            Platform::Desktop desktop(Platform::Settings{.data = std::getenv(kDataVariable)});
            Shardvane::App::Launch();
            Object& watch = Object::Create("FreshProcessWatch");
            watch.KeepAcrossScenes();
            if (task == kStartTask) {
                watch.Add<StartMenuWatch>(findings);
            } else {
                watch.Add<LevelsPilot>(findings);
            }
            desktop.Run(runtime);
        } catch (const std::exception& failure) {
            findings["failure"] = failure.what();
        }
    }
    std::ofstream report(std::getenv(kReportVariable));
    for (const auto& [name, value] : findings) report << name << ' ' << value << '\n';
}

[[maybe_unused]] const bool kIsFreshProcess =
    std::getenv(kTaskVariable) && std::getenv(kReportVariable) && std::getenv(kDataVariable) &&
    benchmark::RegisterBenchmark("AsAFreshGame", AsAFreshGame)->Iterations(1) != nullptr;

/// A process started with `arguments` and these variables added to this one's environment, its output sent to `log`.
/// Ends it, if it is still running, when it goes.
class Process {
public:
    Process(std::vector<std::string> arguments, const std::map<std::string, std::string>& variables,
            const std::filesystem::path& log) {
        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view entry(*variable);
            if (!variables.contains(std::string(entry.substr(0, entry.find('='))))) environment.emplace_back(entry);
        }
        for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
        const auto pointers = [](std::vector<std::string>& strings) {
            std::vector<char*> list;
            list.reserve(strings.size() + 1);
            for (std::string& string : strings) list.push_back(string.data());
            list.push_back(nullptr);
            return list;
        };
        std::vector<char*> argv = pointers(arguments);
        std::vector<char*> envp = pointers(environment);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        started = Clock::now();
        const int failure = posix_spawn(&_id, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) throw std::runtime_error(fmt::format("cannot start {}", arguments.front()));
    }
    ~Process() {
        if (!_ended) {
            kill(_id, SIGKILL);
            waitpid(_id, nullptr, 0);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return _id; }
    bool IsRunning() {
        if (!_ended && waitpid(_id, nullptr, WNOHANG) == _id) _ended = true;
        return !_ended;
    }
    /// Asks it to end, as closing its window would, and waits a moment before making it.
    void End() {
        kill(_id, SIGTERM);
        for (int tenth = 0; tenth < 30 && IsRunning(); ++tenth) std::this_thread::sleep_for(Seconds(0.1));
        if (IsRunning()) kill(_id, SIGKILL);
        if (!_ended) waitpid(_id, nullptr, 0);
        _ended = true;
    }

    Clock::time_point started;

private:
    pid_t _id = 0;
    bool _ended = false;
};

/// The start of what a process wrote, for a message.
std::string OutputOf(const std::filesystem::path& log) {
    std::ifstream said(log);
    return std::string(std::istreambuf_iterator<char>(said), {}).substr(0, kMostOutputShown);
}

/// This program again, for one task of the game's window, until it is done. Null where it failed.
std::optional<Findings> RunAfresh(benchmark::State& state, std::string_view task, const std::filesystem::path& data,
                                  Clock::time_point* started = nullptr) {
    const TemporaryFolder scratch("benchmark");
    const std::filesystem::path report = scratch.Path() / "report";
    const std::filesystem::path log = scratch.Path() / "log";
    Process process({"/proc/self/exe", "--benchmark_filter=^AsAFreshGame"},
                    {{kTaskVariable, std::string(task)}, {kDataVariable, data}, {kReportVariable, report}}, log);
    if (started) *started = process.started;
    while (process.IsRunning()) std::this_thread::sleep_for(Seconds(0.05));
    Findings findings;
    std::ifstream lines(report);
    for (std::string name, value; lines >> name && std::getline(lines >> std::ws, value);) findings[name] = value;
    if (findings.contains("failure") || findings.empty()) {
        state.SkipWithError(fmt::format("a fresh game failed: {} {}", findings["failure"], OutputOf(log)).c_str());
        return std::nullopt;
    }
    return findings;
}

/// A save on which the start menu shows at once, as a player who has seen every guide finds it.
void PrepareSave(const std::filesystem::path& data, bool strongGun) {
    const Game game(data);
    if (strongGun) Shardvane::Data::SupportProperties::Of(Shardvane::TypeGun::PRIMARY).Damage = 1'000'000;
}

/// From outside, as a player sees it: how long a program took from its start to show its window, and the most memory
/// it held once that had been shown for a while. Null where it never showed one.
struct Outside {
    double shownSeconds = 0;
    double peakMegabytes = 0;
};
std::optional<Outside> WatchFromOutside(const std::vector<std::string>& command,
                                        const std::map<std::string, std::string>& variables, std::string_view title) {
    const ShownWindows windows;
    if (!windows.IsOpen()) return std::nullopt;
    const TemporaryFolder scratch("benchmark");
    Process process(command, variables, scratch.Path() / "log");
    std::optional<Outside> outside;
    while (!outside && process.IsRunning() && Clock::now() - process.started < kPatience) {
        if (windows.Has(title)) outside = Outside{Since(process.started)};
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!outside) {
        std::fprintf(stderr, "%s never showed its window: %s\n", command.front().c_str(),
                     OutputOf(scratch.Path() / "log").c_str());
        return std::nullopt;
    }
    std::this_thread::sleep_for(kMenuShown);
    outside->peakMegabytes = PeakResidentMegabytes(std::to_string(process.Id()));
    process.End();
    return outside;
}

/// Launched five times afresh: how soon PLAY can be pressed on a drawn frame (from the process's start), and the most
/// memory held once the start menu has been shown for a while, medians; then the shipped program itself, watched from
/// outside as the peer is: how soon its window shows, and its memory at the start menu.
void WindowOpensToPlay(benchmark::State& state) {
    if (!HasDisplay()) return state.SkipWithError("skipped: there is no display; run it under xvfb-run");
    const TemporaryFolder data("benchmark");
    PrepareSave(data.Path(), false);
    std::vector<double> ready;
    std::vector<double> menu;
    std::vector<double> shown;
    std::vector<double> shownMenu;
    for ([[maybe_unused]] auto launches : state) {
        for (int launch = 0; launch < kLaunches; ++launch) {
            Clock::time_point started;
            const std::optional<Findings> findings = RunAfresh(state, kStartTask, data.Path(), &started);
            if (!findings) return;
            const Clock::time_point at{Clock::duration(std::stoll(findings->at("ready_ns")))};
            ready.push_back(Since(started, at));
            menu.push_back(std::stod(findings->at("menu_MB")));
        }
        const std::string game = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "shardvane").string();
        for (int launch = 0; launch < kLaunches; ++launch) {
            const std::optional<Outside> outside =
                WatchFromOutside({game, "--data", data.Path().string()}, {}, "Shardvane");
            if (!outside) return state.SkipWithError("the game's own program showed no window");
            shown.push_back(outside->shownSeconds);
            shownMenu.push_back(outside->peakMegabytes);
        }
    }
    state.counters["to_PLAY_s"] = Median(ready);
    state.counters["menu_peak_MB"] = Median(menu);
    state.counters["window_shown_s"] = Median(shown);
    state.counters["program_menu_peak_MB"] = Median(shownMenu);
    state.SetLabel(
        fmt::format("to PLAY {:.3f}-{:.3f} s", *std::ranges::min_element(ready), *std::ranges::max_element(ready)));
}

/// The peer, launched five times in the same display with a home of its own: how soon its window shows, and the most
/// memory it holds once its menu has been shown for a while, medians. Skipped where it is not installed.
void PeerWindowOpensToItsMenu(benchmark::State& state) {
    if (!HasDisplay()) return state.SkipWithError("skipped: there is no display; run it under xvfb-run");
    if (access(kPeer, X_OK) != 0) return state.SkipWithError("skipped: chromium-bsu is not installed");
    std::vector<double> shown;
    std::vector<double> menu;
    for ([[maybe_unused]] auto launches : state) {
        for (int launch = 0; launch < kLaunches; ++launch) {
            const TemporaryFolder home("benchmark");
            const std::optional<Outside> outside =
                WatchFromOutside({kPeer}, {{"HOME", home.Path().string()}}, kPeerTitle);
            if (!outside) return state.SkipWithError("chromium-bsu showed no window");
            shown.push_back(outside->shownSeconds);
            menu.push_back(outside->peakMegabytes);
        }
    }
    state.counters["window_shown_s"] = Median(shown);
    state.counters["menu_peak_MB"] = Median(menu);
}

/// Forty levels played in the window of a fresh process, each won and collected: the most memory held at the start
/// menu, after the last level, and the rise between them.
void FortyLevelsInTheWindow(benchmark::State& state) {
    if (!HasDisplay()) return state.SkipWithError("skipped: there is no display; run it under xvfb-run");
    const TemporaryFolder data("benchmark");
    PrepareSave(data.Path(), true);
    for ([[maybe_unused]] auto run : state) {
        const std::optional<Findings> findings = RunAfresh(state, kLevelsTask, data.Path());
        if (!findings) return;
        const double menu = std::stod(findings->at("menu_MB"));
        const double levels = std::stod(findings->at("levels_MB"));
        state.counters["menu_peak_MB"] = menu;
        state.counters["after_levels_peak_MB"] = levels;
        state.counters["after_first_level_peak_MB"] = std::stod(findings->at("first_level_MB"));
        state.counters["rise_MB"] = levels - menu;
        state.counters["minutes"] = std::stod(findings->at("minutes"));
        state.SetLabel(fmt::format("{} levels, at level {}", kLevelsPlayed, findings->at("level")));
    }
}

BENCHMARK_CAPTURE(HeaviestBattleInTheWindow, AsTheGameOpensIt, "")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HeaviestBattleInTheWindow, ThroughOpenGl, "opengl")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WindowOpensToPlay)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PeerWindowOpensToItsMenu)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(FortyLevelsInTheWindow)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Playtest
