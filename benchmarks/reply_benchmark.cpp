// Reading the leaderboards' reply: as the game reads it, guards against deep and crowded replies included, and as a
// bare parse of the same text.

#include "engine/runtime.h"
#include "online/network/records.h"
#include "platform/headless/frame_calendar.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Extensions::Ostrovane::Network {
namespace {

// Per board: with the two boards of TwoFullBoards a reply carries 200 rows.
constexpr int kRows = 100;

/// Both boards, full, as a service answers them.
std::string TwoFullBoards() {
    // The ordered kind keeps keys in the order they are inserted, so the text lists each row's
    // fields as they are written below.
    nlohmann::ordered_json boards = nlohmann::ordered_json::array();
    for (const char* id : {"shardvane-coins", "shardvane-levels"}) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (int row = 0; row < kRows; ++row) {
            // Values fall from 100000 to 99901 while positions rise from 1 to 100. Rows 0 to 2 are
            // "top", the rest "row"; the last is "Pilot 099".
            rows.push_back({{"value", 100000 - row},
                            {"type", row < 3 ? "top" : "row"},
                            {"name", fmt::format("Pilot {:03}", row)},
                            {"user_id", fmt::format("user-{}", row)},
                            {"leaderboard_id", id},
                            {"country", "de"},
                            {"timestamp", 1709812800},
                            {"position", row + 1}});
        }
        boards.push_back({{"id", id}, {"scores", rows}});
    }
    return nlohmann::ordered_json{{"leaderboards", boards}}.dump();
}

void ReplyAsTheGameReadsIt(benchmark::State& state) {
    // Runtime, calendar and text are all made before the loop, so the timing covers reading alone.
    const Engine::Runtime runtime({});
    Engine::Calendar::Install<Platform::FrameCalendar>(Engine::DateTime(), std::chrono::seconds(0));
    const std::string text = TwoFullBoards();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(FromJson<LeaderboardCollectionResponse>(text));
    // Bytes read over all iterations, from which the library reports a throughput.
    // ReplyAsABareParse does the same with the same text, so the two rates compare directly.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReplyAsTheGameReadsIt)->Unit(benchmark::kMicrosecond);

void ReplyAsABareParse(benchmark::State& state) {
    const std::string text = TwoFullBoards();
    // Builds the generic JSON tree and stops there, without filling a
    // LeaderboardCollectionResponse. DoNotOptimize keeps the compiler from dropping a result that
    // nothing reads.
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReplyAsABareParse)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Extensions::Ostrovane::Network
