#include "playtest/protocol.h"
#include "support/game_test.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using Json = nlohmann::json;
using Playtest::Field;
using Playtest::Thing;
using Playtest::ThingKind;

constexpr float kShipY = -3.5f;
/// Seconds of battle in which the autopilot wins the first level, with room to spare.
constexpr float kLongestLevel = 240;
constexpr int kSeeds = 20;
/// Frames between two looks for a bonus's guide, which holds the battle until it is closed.
constexpr int kGuideGlance = 30;
/// Every fifth level is a boss's.
constexpr int kBossEvery = 5;
constexpr int kLastCrystalLevel = 39;
/// Times the level's number: the damage of guns that a player who reaches the level has.
constexpr int kGunsFit = 3;
/// The stored value of the support ship's bullet gun.
constexpr std::string_view kBulletGun = "0";

int LivingHp(const Field& field) {
    int living = 0;
    for (const Thing& thing : field.things) {
        if (thing.kind == ThingKind::crystal) living += thing.hp.value();
    }
    return living;
}

/// One line for each frame: enough of the field that two games which part show it.
std::string Trace(const Field& field) {
    std::string line = fmt::format("{} {} {} {}", field.status, field.leftHp, field.coins, field.projectiles);
    if (field.ship) line += fmt::format(" ship {}", field.ship->position.x);
    for (const Thing& thing : field.things) {
        line += fmt::format(" | {} {} {} {} {}", thing.className, thing.position.x, thing.position.y, thing.velocity.x,
                            thing.hp.value_or(0));
    }
    return line;
}

class BattleTest : public GameTest {
protected:
    /// One frame, keeping the events that it emits.
    void Step() {
        game->RunFrames();
        std::ranges::move(game->TakeJournal().events, std::back_inserter(events));
    }

    std::size_t Count(std::string_view event) const { return std::ranges::count(events, event); }

    struct Flight {
        std::string status;
        int frames = 0;
        /// Faults of the level's count, each with its frame.
        std::vector<std::string> faults;
        std::vector<std::string> trace;
    };

    /// The autopilot plays the level that has begun until it is won or lost. After every frame the level's remaining
    /// hit points must be those of the living and the waiting crystals, and the level must be won just when the last
    /// of them dies.
    Flight FlyLevel(float seconds = kLongestLevel) {
        game->SetAutopilot(true);
        Flight flight;
        int leftBefore = 0;
        for (; flight.frames < seconds * Engine::Time::kFramesPerSecond; ++flight.frames) {
            if (flight.frames % kGuideGlance == 0) CloseBonusGuide();
            Step();
            const Field field = Field::Read();
            flight.trace.push_back(Trace(field));
            const int left = LivingHp(field) + field.waitingHp;
            const auto fault = [&](std::string_view what) {
                flight.faults.push_back(fmt::format("frame {}: {} (left {}, living and waiting {}, status {})",
                                                    flight.frames, what, field.leftHp, left, field.status));
            };
            if (field.status == "NEW") {
                if (field.leftHp != left) fault("the count is not the crystals'");
                if (leftBefore > 0 && left == 0) fault("the last crystal died and the level goes on");
            } else if (field.status == "WIN" && flight.status != "WIN") {
                if (left != 0 || field.leftHp != 0) fault("won with crystals left");
            }
            leftBefore = left;
            flight.status = field.status;
            if (field.status != "NEW") break;
        }
        game->SetAutopilot(false);
        return flight;
    }

    /// The game's first start, always on the same seed and day, with its saved data in that folder.
    void StartAfresh(const Playtest::TemporaryFolder& folder) {
        game.reset();
        options.seed = 7;
        options.now = Playtest::Options().now;
        options.data = folder.Path();
        log.Listen();
        game.emplace(options);
    }

    std::vector<std::string> events;
};

// As a script reads it, by the names that scripts depend on.
TEST_F(BattleTest, TheStateShowsTheShipItsShotsAndTheCrystals) {
    ASSERT_TRUE(StartLevel());
    game->RunSeconds(4);
    const Json state = Json::parse(Playtest::Answer(*game, "state"));
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["status"], "NEW");
    EXPECT_NEAR(state["ship"]["y"].get<float>(), kShipY, 1e-4);
    EXPECT_GT(state["ship"]["x"].get<float>(), -3);
    EXPECT_GT(state["counts"]["projectiles"], 0);
    EXPECT_GT(state["total_hp"], 0);
    EXPECT_GE(state["coins"], state["earned"]);

    int living = 0;
    for (const Json& thing : state["things"]) {
        if (thing["kind"] != "crystal") continue;
        EXPECT_THAT(thing["class"].get<std::string>(), testing::StartsWith("Crystal"));
        for (const char* member : {"x", "y", "vx", "vy"}) EXPECT_TRUE(thing[member].is_number()) << member;
        EXPECT_GT(thing["radius"], 0.2f);
        living += thing["hp"].get<int>();
    }
    EXPECT_GT(living, 0);
    EXPECT_EQ(state["left_hp"], state["waiting_hp"].get<int>() + living);
}

TEST_F(BattleTest, TheAutopilotKeepsItsFingerDownUntilItIsSwitchedOff) {
    ASSERT_TRUE(StartLevel());
    game->SetAutopilot(true);
    game->RunSeconds(2);
    EXPECT_EQ(game->ReadState().timeScale, 1) << "a lifted finger slows the game";

    game->SetAutopilot(false);
    game->RunSeconds(1);
    EXPECT_FLOAT_EQ(game->ReadState().timeScale, 0.05f) << "the ship saw a finger that steered it, and then none";
}

/// A level, and the seed of the game.
using Game = std::tuple<int, int>;

class EverySeedTest : public BattleTest, public testing::WithParamInterface<Game> {
protected:
    /// The level of the parameter begins on its seed, and the autopilot wins it: the count stays true after every
    /// frame, the victory comes once, and the next level is the one to play.
    void ExpectWin(const std::function<void(int level)>& fitGuns = [](int /*level*/) {}) {
        const auto [level, seed] = GetParam();
        options.seed = seed;
        Restart();
        ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
        game->Set("GAME_LEVEL", std::to_string(level));
        fitGuns(level);
        ASSERT_TRUE(StartLevel());
        const Flight flight = FlyLevel();
        EXPECT_THAT(flight.faults, testing::IsEmpty());
        ASSERT_EQ(flight.status, "WIN") << "after " << flight.frames << " frames";

        for (int frame = 0; frame < kPatience * Engine::Time::kFramesPerSecond && Count("BATTLE_WIN") == 0; ++frame) {
            Step();
        }
        game->RunSeconds(1);
        EXPECT_EQ(game->ReadState().level, level + 1);
        EXPECT_EQ(Count("BATTLE_BEGIN_WIN"), 1);
        EXPECT_EQ(Count("BATTLE_WIN"), 1);
        EXPECT_EQ(Count("PLAYER_DEATH"), 0);
    }
};

TEST_P(EverySeedTest, TheAutopilotWinsTheLevelAndItsCountStaysTrue) { ExpectWin(); }

// The first level on many seeds, and the fourth, whose crystals split more and steal from each other, on a few.
INSTANTIATE_TEST_SUITE_P(FirstLevel, EverySeedTest,
                         testing::Combine(testing::Values(1), testing::Range(1, kSeeds + 1)));
INSTANTIATE_TEST_SUITE_P(FourthLevel, EverySeedTest,
                         testing::Combine(testing::Values(4), testing::Range(1, kSeeds / 4 + 1)));

/// A player whose guns have kept pace with the levels: the ship's own gun and the bullets of its support ship deal
/// three times the level's number.
using CrystalLevelTest = EverySeedTest;

TEST_P(CrystalLevelTest, TheAutopilotWithGunsFitForTheLevelWinsItAndItsCountStaysTrue) {
    ExpectWin([this](int level) {
        game->Set("SUPPORT_GUN", kBulletGun);
        for (const char* damage : {"PRIMARY_WEAPON_DAMAGE", "BULLET_WEAPON_DAMAGE"})
            game->Set(damage, std::to_string(kGunsFit * level));
    });
}

std::vector<int> CrystalLevels(int first, int last, int every = 1) {
    std::vector<int> levels;
    for (int level = first; level <= last; level += every) {
        if (level % kBossEvery != 0) levels.push_back(level);
    }
    return levels;
}

// Every crystal level after the first on one seed, and every third on two more.
INSTANTIATE_TEST_SUITE_P(EveryLevel, CrystalLevelTest,
                         testing::Combine(testing::ValuesIn(CrystalLevels(2, kLastCrystalLevel)), testing::Values(1)));
INSTANTIATE_TEST_SUITE_P(EveryThirdLevel, CrystalLevelTest,
                         testing::Combine(testing::ValuesIn(CrystalLevels(2, kLastCrystalLevel, 3)),
                                          testing::Values(2, 3)));

TEST_F(BattleTest, OneSeedGivesTheSameGameTwice) {
    std::vector<std::string> traces[2];
    for (std::vector<std::string>& trace : traces) {
        const Playtest::TemporaryFolder fresh;
        StartAfresh(fresh);
        ASSERT_TRUE(StartLevel());
        trace = FlyLevel(30).trace;
        game.reset();
    }
    ASSERT_EQ(traces[0].size(), traces[1].size());
    for (std::size_t frame = 0; frame < traces[0].size(); ++frame) {
        ASSERT_EQ(traces[0][frame], traces[1][frame]) << "frame " << frame;
    }
}

TEST_F(BattleTest, LookingAtTheGameChangesNothingInIt) {
    constexpr int kFrames = 900;
    std::string ends[2];
    for (const bool looking : {true, false}) {
        const Playtest::TemporaryFolder fresh;
        StartAfresh(fresh);
        ASSERT_TRUE(StartLevel());
        game->Touch({0.3f, 0.9f});
        for (int frame = 0; frame < kFrames; ++frame) {
            game->RunFrames();
            if (looking) static_cast<void>(game->ReadState());
        }
        ends[looking] = Trace(Field::Read());
        game.reset();
    }
    EXPECT_EQ(ends[true], ends[false]);
}
} // namespace
} // namespace Testing
