// The whole game on the headless platform, driven as the playtest tool drives it: the heaviest battle's frames with and
// without drawing, an ordinary battle against real time, the start menu's readiness, and what stays alive over a
// hundred levels. No bare library does this work; the sprite and trigger benchmarks hold the comparisons.

#include "played_game.h"

#include "game/data/screen_names.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>

namespace Playtest {
namespace {

using Clock = std::chrono::steady_clock;
using Extensions::Ostrovane::Data::WithProperties;
using Shardvane::ScreenNames;
using Shardvane::TypeGun;
using Shardvane::Data::SupportProperties;

/// Long enough for the guns to fill the field, short of its end.
constexpr int kWarmUpFrames = 300;
constexpr int kLevels = 100;
/// The ways on from a lost battle, the first offered taken: a continue, else a restart, which may lead to the start
/// menu.
constexpr const char* kWaysOn[] = {"ContinueButton:ADS", "RestartButton", "GameManager.StartGame"};
/// Ten seconds of the start menu drawn, by which every picture it shows has been loaded and its copies made.
constexpr int kDrawnMenuFrames = 600;

/// Each iteration is one frame; the median and the 99th percentile of them are reported in milliseconds.
void Percentiles(benchmark::State& state, std::vector<double>& milliseconds) {
    std::ranges::sort(milliseconds);
    const auto at = [&](double fraction) {
        return milliseconds[std::min(milliseconds.size() - 1,
                                     static_cast<std::size_t>(fraction * milliseconds.size()))];
    };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = milliseconds.back();
}

void HeaviestBattleFrame(benchmark::State& state, bool draw) {
    Game game;
    Game::FitHeaviestGuns();
    game.Play();
    game->RunFrames(kWarmUpFrames);

    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto frame : state) {
        const auto start = Clock::now();
        game->RunFrames(1, draw);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (game->ReadState().field.status != "NEW") state.SkipWithError("the battle ended while it was measured");
    state.counters["projectiles"] = static_cast<double>(game->ReadState().counts.projectiles);
    Percentiles(state, milliseconds);
}

/// The first levels' battle, with the guns a new player has, against the clock on the wall.
void OrdinaryBattle(benchmark::State& state) {
    constexpr int kFrames = 30 * Engine::Time::kFramesPerSecond;
    Game game;
    WithProperties::Common().Level = 3;
    game.Play();
    double seconds = 0;
    for ([[maybe_unused]] auto stretch : state) {
        const auto start = Clock::now();
        game->RunFrames(kFrames);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double played = static_cast<double>(state.iterations()) * kFrames / Engine::Time::kFramesPerSecond;
    state.counters["times_real_time"] = played / seconds;
}

/// From nothing to a start menu whose PLAY a player could press, frames run as fast as they go. Then the menu is drawn
/// for a while and the process's peak memory reported: the start menu's own when this benchmark runs alone.
void StartMenuReady(benchmark::State& state) {
    for ([[maybe_unused]] auto launch : state) Game game;
    Game game;
    game->RunFrames(kDrawnMenuFrames, true);
    state.counters["peak_MB"] = PeakResidentMegabytes();
}

/// Plays the level until it is won. Now and then a crystal gets past the autopilot: as a player would, the ship's
/// death is continued after an advert where the defeat screen offers one, and the level restarted where it does not.
/// The continue comes a moment after the advert has paid, and the defeat screen's other buttons are left alone till
/// then. Returns how often the ship was lost.
int WinTheLevel(Game& game) {
    int defeats = 0;
    bool wasLost = false;
    bool isContinuing = false;
    game.RunUntil([&] {
        const State state = game->ReadState();
        const bool isLost = state.field.status == "DEFEAT";
        if (isLost && !wasLost) ++defeats;
        wasLost = isLost;
        if (state.advert) {
            game->EndAdvert(true);
            isContinuing = true;
        } else if (isContinuing) {
            isContinuing = state.screen == ScreenNames::kDefeat || state.screen == ScreenNames::kBossDefeat;
        } else if (const auto* const way =
                       std::ranges::find_if(kWaysOn, [&](const char* name) { return state.CanPress(name); });
                   way != std::end(kWaysOn)) {
            game->Tap(*way);
            game->SetAutopilot(true);
        }
        return state.field.status == "WIN";
    });
    return defeats;
}

/// A hundred levels won quickly, one after another. With reloads, each victory is collected and the game scene loaded
/// afresh for the start menu; without, the victory screen's next level begins in the scene as it stands. Prints the
/// counts on each victory screen and reports the first and the last, and how often the ship was lost on the way.
void HundredLevels(benchmark::State& state) {
    const bool reload = state.range() != 0;
    for ([[maybe_unused]] auto run : state) {
        Game game;
        SupportProperties::Of(TypeGun::PRIMARY).Damage = 1'000'000;
        std::vector<Counts> counts;
        std::vector<double> megabytes;
        int defeats = 0;
        for (int level = 1; level <= kLevels; ++level) {
            game.Play(level == 1 || reload ? "GameManager.StartGame" : "NextLevelButton");
            defeats += WinTheLevel(game);
            game->SetAutopilot(false);
            game.RunUntil([&] { return game.IsPressable("MenuVictory.GetCoinClick"); });
            counts.push_back(game->ReadState().counts);
            megabytes.push_back(ResidentMegabytes());
            std::fprintf(stderr, "%s level %3d: objects %5zu listeners %4zu routines %4zu memory %6.1f MB\n",
                         reload ? "reloaded" : "in place", level, counts.back().objects, counts.back().listeners,
                         counts.back().routines, megabytes.back());
            if (reload) game->Tap("MenuVictory.GetCoinClick");
        }
        for (const auto& [name, first, last] :
             {std::tuple{"objects", counts.front().objects, counts.back().objects},
              std::tuple{"listeners", counts.front().listeners, counts.back().listeners},
              std::tuple{"routines", counts.front().routines, counts.back().routines}}) {
            state.counters[fmt::format("{}_first", name)] = static_cast<double>(first);
            state.counters[fmt::format("{}_last", name)] = static_cast<double>(last);
        }
        state.counters["MB_first"] = megabytes.front();
        state.counters["MB_last"] = megabytes.back();
        state.counters["defeats"] = defeats;
    }
}

BENCHMARK_CAPTURE(HeaviestBattleFrame, Undrawn, false)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeaviestBattleFrame, Drawn, true)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(OrdinaryBattle)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(StartMenuReady)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(HundredLevels)->ArgName("reload")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Playtest
