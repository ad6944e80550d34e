/*
 * Follows the ship through a battle: steering, shield, death, support ships, burst and the flight
 * after a win. Input goes in as touches given in fractions of the screen, and crystals are placed
 * on the ship to make it collide. Results are read from the ship's position, its body, the active
 * bonuses and the order of events. Positions are often compared exactly, since the ship has to
 * arrive at its goal and frozen parts must not drift.
 */
#include "battle_fixture.h"
#include "framework/ui/game_scene_event_type.h"
#include "game/battle/arena/arena.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/effects/ship_effects.h"
#include "game/battle/ship/bot.h"
#include "game/battle/ship/player.h"

namespace {

using namespace Shardvane;
using namespace Shardvane::Scenes::GameScene;
using Bonuses::BonusesManager;
using Bonuses::ShieldComponent;

using Ship = Testing::BattleTest;

float ShipX() { return Player::Instance()->Owner().Position().x; }
bool IsShielded() { return BonusesManager::IsActive<ShieldComponent>(); }

TEST_F(Ship, TheScreensWidthSteersTheShipAcrossTheFieldNoFasterThanItsTopSpeed) {
    constexpr float kFullWidth = 5.2f;
    StartBattle();
    // The field is 5.2 wide and centred on zero, so x is (finger - 0.5) * 5.2: a finger at 1.0
    // leads to 2.6.
    for (const auto& [finger, x] : {std::pair(1.0f, 2.6f), std::pair(0.5f, 0.0f), std::pair(0.0f, -2.6f)}) {
        SCOPED_TRACE(finger);
        game->Touch({finger, 0.8f});
        for (float from = ShipX(), steps = 0; ShipX() != x; ++steps) {
            game->RunFrames();
            // Fifty physics steps to sixty frames: now and then two in a frame.
            ASSERT_LE(std::abs(ShipX() - from), 2 * Constants::SPEED_PLAYER_X + 1e-4f);
            // The limit is the number of physics steps for the full width at top speed, times 1.2
            // for sixty frames to fifty steps, plus five to spare.
            ASSERT_LT(steps, kFullWidth / Constants::SPEED_PLAYER_X * 1.2f + 5) << "it never arrives";
            from = ShipX();
        }
        EXPECT_FLOAT_EQ(ShipX(), x);
    }
}

TEST_F(Ship, ADoubleTapRaisesTheShieldForASecondAndAHalfOnceABattle) {
    StartBattle();
    // Two frames down and two up, so the second tap starts four frames after the first.
    const auto doubleTap = [this] {
        for (int tap = 0; tap < 2; ++tap) {
            game->Touch({0.5f, 0.8f});
            game->RunFrames(2);
            game->Lift();
            game->RunFrames(2);
        }
    };
    doubleTap();
    EXPECT_TRUE(IsShielded());
    game->Touch({0.5f, 0.8f}); // a finger held keeps time at its pace
    // A second and a half is 90 frames. The shield is still up after 80 and gone after 100, which
    // leaves room for the frames of the tap itself.
    game->RunFrames(80);
    EXPECT_TRUE(IsShielded());
    game->RunFrames(20);
    EXPECT_FALSE(IsShielded());

    game->RunFrames(60);
    doubleTap();
    EXPECT_FALSE(IsShielded()) << "the perk is spent for this battle";
}

TEST_F(Ship, ACrystalThatTouchesTheShipDiesWithItOnceUnlessTheShieldIsUp) {
    StartBattle();
    Testing::PlaceCrystal({2, 2}); // the level goes on
    BonusesManager::Activate<ShieldComponent>().RunWithoutGuide(5);
    const Testing::CrystalHits& shielded = Testing::PlaceCrystal({0, Constants::PLAYER_Y});
    game->RunFrames(10);
    EXPECT_TRUE(shielded.Owner().IsActive());
    EXPECT_EQ(BattleProperties::Status(), TypeGameplayStatus::NEW);
    BonusesManager::Get<ShieldComponent>().Dispose();
    // The crystal is moved off the ship before another frame runs, because with the shield gone it
    // would now be deadly.
    shielded.Owner().MoveTo({-2, 2});
    Events();

    // Handles are used here because one of these crystals is about to die, and a reference to it
    // could not be asked afterwards.
    const Engine::Handle<Engine::Object> first = Testing::PlaceCrystal({0, Constants::PLAYER_Y}).Owner();
    const Engine::Handle<Engine::Object> second = Testing::PlaceCrystal({0.1f, Constants::PLAYER_Y}).Owner();
    game->RunFrames(2);
    const std::vector<std::string> events = Events();
    EXPECT_EQ(Testing::Occurrences(events, GameSceneEventType::BATTLE_PLAYER_DEATH), 1);
    const auto death = std::ranges::find(events, GameSceneEventType::BATTLE_PLAYER_DEATH);
    // The search starts at the death, so a stop that came earlier would not count.
    EXPECT_NE(std::find(death, events.end(), GameSceneEventType::BATTLE_STOP), events.end())
        << "the battle stops after";
    EXPECT_EQ(BattleProperties::Status(), TypeGameplayStatus::DEFEAT);
    const auto alive = [](const Engine::Handle<Engine::Object>& crystal) { return crystal && crystal->IsActive(); };
    // The two answers add up to the number of crystals left: 2 would mean that none died and 0
    // that both did.
    EXPECT_EQ(alive(first) + alive(second), 1) << "what it ran into dies, and only that";
}

TEST_F(Ship, TwoSupportShipsFlyOnEitherSideOfTheShip) {
    StartBattle();
    const Engine::Handle<Bot> one = Player::Instance()->CreateBonusBot(TypeGun::BULLET);
    const Engine::Handle<Bot> other = Player::Instance()->CreateBonusBot(TypeGun::RAIL);
    game->Touch({0.8f, 0.8f});
    // Three seconds let the ship reach its new place and the support ships settle beside it.
    game->RunFrames(3 * 60);
    const float ship = ShipX();
    const float sides[] = {one->Owner().Position().x - ship, other->Owner().Position().x - ship};
    // The product is negative only if one distance is to the left and the other to the right.
    EXPECT_LT(sides[0] * sides[1], 0) << sides[0] << " and " << sides[1];
    EXPECT_FALSE(Player::Instance()->CreateBonusBot(TypeGun::PRIMARY)) << "the ship's own gun is no support";
}

TEST_F(Ship, TheBurstsPartsFlyApartAndStopBehindTheNextScreen) {
    StartBattle();
    Testing::PlaceCrystal({2, 2});
    Testing::PlaceCrystal({0, Constants::PLAYER_Y});
    game->RunFrames(2);
    const std::vector<Engine::Handle<Engine::Object>> parts = Player::Instance()->Body().destroyable;
    ASSERT_FALSE(parts.empty());
    const auto where = [&parts] {
        std::vector<Engine::Vec3> positions;
        positions.reserve(parts.size());
        for (const auto& part : parts) positions.push_back(part->Position());
        return positions;
    };
    const std::vector<Engine::Vec3> burst = where();
    game->RunFrames(10);
    // The lists differ as soon as one part has moved, while the later equality requires every part
    // to stand still.
    EXPECT_NE(where(), burst) << "the parts fly";

    EventManager::EmitEvent(GameSceneEventType::BATTLE_MENU_RENDERED, std::string("MENU_DEFEAT"));
    const std::vector<Engine::Vec3> frozen = where();
    game->RunFrames(30);
    EXPECT_EQ(where(), frozen);
}

TEST_F(Ship, TheWinningShipPullsInTheCoinsAndThenFliesToTheTopInTwoSeconds) {
    StartBattle();
    // Placed before the level is cleared, so that the winning ship has something to pull in. The
    // earnings are read at the moment it begins to fly, which shows that the coins come first.
    Engine::Instantiate(Engine::Template::Require("Prefabs/Coins/Coin"), Engine::Vec3(2, 3, 0));
    ClearLevel();
    ASSERT_TRUE(RunUntil([] { return Player::Instance()->Body().flying; }));
    EXPECT_EQ(BattleProperties::EarnedCoins(), 200u) << "a coin of weight 2 at the first coin value";

    int frames = 0;
    // Five seconds are the limit, so a ship that never arrives fails the check instead of running
    // for ever.
    for (; !Player::Instance()->Body().flied && frames < 5 * 60; ++frames) game->RunFrames();
    EXPECT_NEAR(frames, 2 * 60, 2);
    EXPECT_EQ(Player::Instance()->Owner().Position().y, Top::Instance()->Owner().Position().y);
}

} // namespace
