#include "support/game_test.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using Playtest::Field;
using Playtest::ThingKind;

/// Seconds of battle in which the autopilot beats any boss with guns fit for its level, with room to spare: the
/// slowest, the bubbled boss of level 30, takes about a minute.
constexpr float kLongestFight = 180;
/// Seconds from the boss's death to the victory screen: the coins, the flight, the screen.
constexpr float kLongestWin = 30;

struct BossLevel {
    int level;
    std::uint64_t seed;
};

void PrintTo(const BossLevel& row, std::ostream* out) { *out << "level " << row.level << ", seed " << row.seed; }

/// A player who has upgraded the ship's own gun as far as a player who reaches the level would have: two levels of
/// damage for each level played. Every shot at a boss does that damage.
class BossLevelTest : public GameTest, public testing::WithParamInterface<BossLevel> {
protected:
    void FitGunsFor(int level) {
        game->Set("GAME_LEVEL", std::to_string(level));
        game->Set("PRIMARY_WEAPON_DAMAGE", std::to_string(2 * level));
    }
};

TEST_P(BossLevelTest, TheAutopilotBeatsTheBossAndTheNextLevelBegins) {
    const auto [level, seed] = GetParam();
    options.seed = seed;
    Restart();
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    FitGunsFor(level);
    ASSERT_TRUE(StartLevel());
    game->SetAutopilot(true);

    bool sawTheBoss = false;
    std::string status = "NEW";
    int frame = 0;
    for (; frame < kLongestFight * Engine::Time::kFramesPerSecond && status == "NEW"; ++frame) {
        game->RunFrames();
        const Field field = Field::Read();
        status = field.status;
        sawTheBoss = sawTheBoss || std::ranges::any_of(field.things, [](const Playtest::Thing& thing) {
                         return thing.kind == ThingKind::boss;
                     });
    }
    EXPECT_TRUE(sawTheBoss);
    ASSERT_EQ(status, "WIN") << "after " << frame / Engine::Time::kFramesPerSecond << " s";

    ASSERT_TRUE(RunUntilScreen("BOSS_VICTORY_MENU", kLongestWin));
    game->SetAutopilot(false);
    EXPECT_EQ(game->ReadState().level, level + 1);
    const std::vector<std::string> events = game->TakeJournal().events;
    EXPECT_EQ(std::ranges::count(events, "BATTLE_WIN"), 1);
    EXPECT_EQ(std::ranges::count(events, "PLAYER_DEATH"), 0);
}

/// Every boss level up to the return of the first boss, each on three seeds.
std::vector<BossLevel> EveryBossLevel() {
    constexpr int kFirst = 5;
    constexpr int kLast = 40;
    std::vector<BossLevel> rows;
    for (int level = kFirst; level <= kLast; level += kFirst) {
        for (const std::uint64_t seed : {1, 2, 3}) rows.push_back({level, seed});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossLevelTest, testing::ValuesIn(EveryBossLevel()),
                         [](const testing::TestParamInfo<BossLevel>& row) {
                             return fmt::format("Level{}Seed{}", row.param.level, row.param.seed);
                         });

} // namespace
} // namespace Testing
