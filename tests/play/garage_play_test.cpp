#include "framework/data/with_properties.h"
#include "game/battle/guns/base_gun.h"
#include "game/battle/projectiles/base_bullet.h"
#include "game/battle/ship/bot.h"
#include "game/battle/ship/player.h"
#include "game/data/battle_properties.h"
#include "game/data/game_properties.h"
#include "game/data/ship_properties.h"
#include "game/meta/garage/guns/weapons.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <set>

namespace Testing {
namespace {

using namespace Shardvane;

/// The carousel turned one gun on, by a finger across the pictures.
void SwipeToTheNextGun(Playtest::Driver& game) {
    constexpr float kPictures = 0.27f;
    game.Touch({0.85f, kPictures});
    game.RunFrames(2);
    for (float x = 0.85f; x > 0.2f; x -= 0.1f) {
        game.Touch({x, kPictures});
        game.RunFrames();
    }
    game.Lift();
    game.RunFrames(40);
}

TEST_F(GameTest, CoinsWonInABattleBuyAnUpgradeAndAGunThatActInTheNextBattleAndAfterARestart) {
    ASSERT_TRUE(StartLevel());
    game->SetAutopilot(true);
    ASSERT_TRUE(RunUntilButton("MenuVictory.GetCoinClick", 120));
    game->SetAutopilot(false);
    game->Tap("MenuVictory.GetCoinClick");
    ASSERT_TRUE(RunUntilButton("UpgradeButton"));
    const std::uint64_t won = GameProperties::Instance().Coins();
    ASSERT_GE(won, 3600u) << "the first level and its gift pay for the guide's three steps";

    // The garage's guide points at the ship's damage, its rate and its coins in turn, and the player follows it.
    game->Tap("UpgradeButton");
    ASSERT_TRUE(RunUntilScreen("MENU_UPGRADES"));
    for (const char* step : {"BuyButton:PRIMARY:DAMAGE", "BuyButton:PRIMARY:RATE", "BuyButton:PRIMARY:COINS"}) {
        game->Tap(step);
        game->RunFrames(10);
    }
    EXPECT_EQ(GameProperties::Instance().Coins(), won - 3000 - 300 - 300);
    ASSERT_TRUE(RunUntilButton("PlayButton"));
    // The coins step left the ship's tab open.
    game->Tap("MenuImprovements.paodanBtnClick");
    SwipeToTheNextGun(*game);
    game->Tap("IconButton.OnUse:BULLET");
    game->Tap("PlayButton");
    ASSERT_TRUE(RunUntilScreen("BATTLE_MENU"));

    const auto bothAct = [this] {
        game->TakeJournal();
        game->SetAutopilot(true);
        // What each shot in flight takes from the crystal it meets: two from the ship's upgraded gun, one from the
        // fitted gun, which nobody upgraded.
        std::set<int> shots;
        std::size_t mostInFlight = 0;
        const int hpBefore = BattleProperties::LeftHP();
        for (int frame = 0; frame < 4 * 60; ++frame) {
            game->RunFrames();
            BaseGameObject::Objects().ForEach<Scenes::GameScene::Bullets::BaseBullet>(
                [&](const Scenes::GameScene::Bullets::BaseBullet& shot) {
                    if (shot.Owner().IsActive()) shots.insert(shot.Damage);
                });
            mostInFlight = std::max(mostInFlight, game->ReadState().counts.projectiles);
        }
        game->SetAutopilot(false);
        EXPECT_EQ(shots, (std::set<int>{1, 2}));
        EXPECT_GT(mostInFlight, 0u);
        EXPECT_LT(BattleProperties::LeftHP(), hpBefore);
        const std::vector<std::string> sounds = game->TakeJournal().sounds;
        EXPECT_EQ(Player::Instance()->Gun->Damage, 2);
        ASSERT_TRUE(Bot::Instance());
        EXPECT_TRUE(Bot::Instance()->Owner().IsActive());
        EXPECT_EQ(Bot::Instance()->Gun->CurrentTypeGun(), TypeGun::BULLET);
        // The ship's own gun and the fitted one are both heard firing, and the crystals lose hit points.
        EXPECT_THAT(sounds, testing::Contains("mainGun"));
        EXPECT_THAT(sounds, testing::Contains("mainGun2"));
        EXPECT_LT(BattleProperties::LeftHP(), BattleProperties::TotalHP());
    };
    bothAct();

    Restart();
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    EXPECT_EQ(ShipProperties::Damage(), 2);
    EXPECT_EQ(ShipProperties::Rate(), 102);
    EXPECT_EQ(ShipProperties::Instance().Coins.Value, 110);
    EXPECT_EQ(ShipProperties::Instance().Support_TypeGun(), TypeGun::BULLET);
    ASSERT_TRUE(StartLevel());
    bothAct();
}

} // namespace
} // namespace Testing
