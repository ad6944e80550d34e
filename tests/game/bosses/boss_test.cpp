#include "engine/graphics/world_text.h"
#include "framework/data/with_properties.h"
#include "framework/ui/game_scene_manager.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/effects/ship_effects.h"
#include "game/battle/ship/player.h"
#include "game/bosses/boss_has_hit_component.h"
#include "game/bosses/bosses.h"
#include "game/bosses/stones/generate_crystals.h"
#include "game/data/battle_properties.h"
#include "game/data/screen_names.h"
#include "game/data/ship_properties.h"
#include "support/game_test.h"

#include <algorithm>
#include <typeinfo>

namespace Testing {
namespace {

using namespace Shardvane;
using Boss::Components::BossHasHitComponent;
using Bosses::BaseBossBehaviour;

int Occurrences(const std::vector<std::string>& names, std::string_view name) {
    return static_cast<int>(std::ranges::count(names, name));
}

/// The whole game at a boss level, from its start button.
class BossTest : public GameTest {
protected:
    void StartBossLevel(int level) {
        ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
        WithProperties::Common().Level = level;
        game->Tap("GameManager.StartGame");
        ASSERT_TRUE(RunUntil([] { return Hits() != nullptr; })) << "the boss never became hittable";
        game->TakeJournal();
    }

    /// The level's boss, or null.
    static BaseBossBehaviour* TheBoss() {
        BaseBossBehaviour* found = nullptr;
        BattleProperties::CrystalsPrimary().ForEach<BaseBossBehaviour>([&](BaseBossBehaviour& boss) {
            if (!boss.Owner().IsDoomed()) found = &boss;
        });
        return found;
    }
    static BossHasHitComponent* Hits() {
        BaseBossBehaviour* boss = TheBoss();
        return boss ? boss->Owner().Get<BossHasHitComponent>() : nullptr;
    }
    static int Hp() { return TheBoss()->Blackboard().Get<int>(BaseBossBehaviour::HP); }
    static bool IsDying() { return TheBoss() && TheBoss()->Blackboard().Get<bool>(BaseBossBehaviour::IS_DEATH); }

    std::vector<std::string> Events() { return game->TakeJournal().events; }

    static void ThrowStoneAtTheShip() {
        const Engine::Template stone = Engine::Template::Require(Boss::BaseGenerateCrystalsComponent::prefStone);
        Engine::Instantiate(stone, Player::Instance()->Owner().Position());
    }
    /// Throws a stone onto the ship, and the battle is lost.
    void CrashTheShip() {
        ThrowStoneAtTheShip();
        ASSERT_TRUE(RunUntil([] { return BattleProperties::Status() == TypeGameplayStatus::DEFEAT; }, 2));
    }
};

struct BossOfLevel {
    int level;
    const std::type_info* boss;
    int hp;
};

class EachBoss : public BossTest, public testing::WithParamInterface<BossOfLevel> {};

TEST_P(EachBoss, ComesAtItsLevelWithItsHitPoints) {
    StartBossLevel(GetParam().level);
    EXPECT_TRUE(typeid(*TheBoss()) == *GetParam().boss);
    EXPECT_EQ(Hp(), GetParam().hp);
}

INSTANTIATE_TEST_SUITE_P(Levels, EachBoss,
                         testing::Values(BossOfLevel{5, &typeid(Bosses::Boss1), 75},
                                         BossOfLevel{10, &typeid(Bosses::Boss2), 300},
                                         BossOfLevel{25, &typeid(Bosses::Boss5), 1250},
                                         BossOfLevel{40, &typeid(Bosses::Boss1), 600}));

TEST_F(BossTest, ShotsOfOneStepKillTheBossOnceAndItsNumberStopsAtNothing) {
    StartBossLevel(5);
    const int killedBefore = BattleProperties::CrystalsKilledOnLevel();
    BossHasHitComponent& hits = *Hits();
    for (int shot = 0; shot < 3; ++shot) hits.SetDamage(Hp());
    EXPECT_EQ(BattleProperties::CrystalsKilledOnLevel(), killedBefore + 1);
    EXPECT_EQ(Occurrences(Events(), "CAMERA_SHAKE"), 1);
    EXPECT_EQ(Hp(), 0);
    EXPECT_EQ(TheBoss()->Blackboard().Get<Engine::Handle<Engine::WorldText>>(BaseBossBehaviour::TEXT_HP)->text, "0");
}

TEST_F(BossTest, TheDyingBossWinsTheLevelWithOneFlightAndOneWin) {
    StartBossLevel(5);
    Hits()->Die();
    game->RunFrames();
    // A stone that its burst missed, coming down on the ship while the coins are gathered.
    ThrowStoneAtTheShip();
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBossVictory, 60));
    const std::vector<std::string> events = Events();
    EXPECT_EQ(Occurrences(events, "BATTLE_COINS_COLLECTED"), 1);
    EXPECT_EQ(Occurrences(events, "BATTLE_WIN"), 1);
    EXPECT_EQ(Occurrences(events, "PLAYER_DEATH"), 0);
    EXPECT_EQ(WithProperties::Common().Level, 6);
}

TEST_F(BossTest, ABossKilledWhileTheBattleIsLostDiesWhenItGoesOn) {
    StartBossLevel(5);
    CrashTheShip();
    Hits()->Die();
    game->RunSeconds(0.5f);
    EXPECT_FALSE(IsDying()) << "the battle is lost";
    GameSceneManager::Instance()->Recover();
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBossVictory, 60));
    EXPECT_EQ(WithProperties::Common().Level, 6);
}

TEST_F(BossTest, TheLastBossPressesDownOnTheShipAndClimbsBackAfterAContinue) {
    ShipProperties::Damage() = 0;
    StartBossLevel(35);
    float lowest = TheBoss()->Owner().Point().y;
    bool died = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            lowest = std::min(lowest, TheBoss()->Owner().Point().y);
            died = died || BattleProperties::Status() == TypeGameplayStatus::DEFEAT;
            return died;
        },
        120))
        << "its body never reached the ship";
    const float whereItKilled = TheBoss()->Owner().Point().y;
    GameSceneManager::Instance()->Recover();
    game->RunSeconds(3);
    EXPECT_GT(TheBoss()->Owner().Point().y, whereItKilled + 2);
}

TEST_F(BossTest, TheLastBossNeverPressesBelowTheShipForGood) {
    constexpr float kLongerThanADescent = 150;
    ShipProperties::Damage() = 0;
    StartBossLevel(35);
    // Its body cannot kill this ship, so nothing stops the descent but the boss's own limit.
    BonusesManager::Activate<ShieldComponent>().RunWithoutGuide(kLongerThanADescent * 2);
    float lowest = TheBoss()->Owner().Point().y;
    float highestAfterLowest = lowest;
    for (int frame = 0; frame < kLongerThanADescent * Engine::Time::kFramesPerSecond; ++frame) {
        game->RunFrames();
        const float y = TheBoss()->Owner().Point().y;
        if (y < lowest) highestAfterLowest = lowest = y;
        highestAfterLowest = std::max(highestAfterLowest, y);
    }
    EXPECT_EQ(BattleProperties::Status(), TypeGameplayStatus::NEW);
    EXPECT_LT(lowest, Player::Instance()->Owner().Point().y + 1) << "it came down to the ship";
    EXPECT_GE(lowest, Bosses::Boss7::LOWEST_Y - 0.5f) << "it passed below the ship, where no shot reaches it";
    EXPECT_GT(highestAfterLowest, lowest + 3) << "it never climbed back into the guns' reach";
}

} // namespace
} // namespace Testing
