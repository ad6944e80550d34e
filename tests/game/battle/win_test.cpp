/*
 * Drives whole battles with a scripted finger and button taps, then checks how a level is won, how
 * slowed time recovers, and what the progress bar and the next level make of the state left
 * behind. Each test calls StartBattle first and then sets its scene through the shared
 * BattleProperties, through emitted events or through ClearLevel. Events arrive in batches as the
 * battle runs, so a test that counts over a long stretch joins the batches itself.
 */
#include "battle_fixture.h"
#include "engine/core/time.h"
#include "framework/data/with_properties.h"
#include "framework/ui/game_scene_event_type.h"
#include "framework/ui/game_scene_manager.h"
#include "game/battle/flow/progress_component.h"
#include "game/battle/ship/player.h"
#include "game/data/game_event_type.h"
#include "game/data/screen_names.h"

#include <algorithm>
#include <array>

namespace {

using namespace Shardvane;
using namespace Shardvane::Scenes::GameScene;
using Testing::Occurrences;

using Win = Testing::BattleTest;

// The step length expected whenever time runs at scale 1; the tests compare with it exactly, so a
// step left over from slowed time fails them.
constexpr float kNormalStep = Engine::Time::kDefaultStepLength;

TEST_F(Win, ALevelIsWonOnceEvenWithTheSettingsOpenedAndClosedDuringTheWin) {
    StartBattle();
    // A coin on the field keeps the win waiting for the magnet, so that the settings open in each phase.
    Engine::Instantiate(Engine::Template::Require("Prefabs/Coins/Coin"), Engine::Vec3(2, 3, 0));
    ClearLevel();
    std::vector<std::string> events = Events();
    // Twenty frames pass between rounds, so each opening meets the win at a later moment. The
    // battle screen has to return after each closing, which means victory must not come before the
    // third round is over.
    for (int round = 0; round < 3; ++round) {
        game->Tap("SettingsButton");
        ASSERT_TRUE(RunUntilScreen(ScreenNames::kSettings));
        game->RunFrames(10);
        game->Tap("SettingsCloseButton");
        ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
        game->RunFrames(20);
        std::ranges::move(Events(), std::back_inserter(events));
    }
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kVictory));
    // Runs on behind the victory screen, so that a win announced a second time, late, still enters
    // the counts below.
    game->RunFrames(120);
    std::ranges::move(Events(), std::back_inserter(events));

    EXPECT_EQ(Occurrences(events, GameSceneEventType::BATTLE_BEGIN_WIN), 1);
    EXPECT_EQ(Occurrences(events, GameSceneEventType::BATTLE_COINS_COLLECTED), 1);
    EXPECT_EQ(Occurrences(events, GameEventType::BATTLE_FLY), 1);
    EXPECT_EQ(Occurrences(events, GameSceneEventType::BATTLE_WIN), 1);
    EXPECT_EQ(WithProperties::Common().Level.Value, kLevel + 1);
    EXPECT_EQ(WithProperties::Common().Wins.Value, 1);
    EXPECT_FALSE(Player::Instance()->Gun->IsShooting()) << "the guns stay silent behind the victory screen";
}

TEST_F(Win, AWinBegunWithTheFingerLiftedPlaysOutAtFullSpeed) {
    StartBattle();
    game->Touch({0.5f, 0.8f});
    game->RunFrames(5);
    game->Lift();
    // Lifting the finger slows time by degrees; the win must begin from the slowed state, or the
    // checks for full speed would prove nothing.
    ASSERT_TRUE(RunUntil([] { return Engine::Time::Scale() <= 0.05f; }, 2));

    ClearLevel();
    game->RunFrames();
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_EQ(Engine::Time::StepLength(), kNormalStep);
    // The ship's flight takes two seconds; at a twentieth of the speed it would take forty.
    EXPECT_TRUE(RunUntilScreen(ScreenNames::kVictory, 4));
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(Win, TimeAndThePhysicsStepComeBackTogetherWheneverTheShipStopsSteering) {
    StartBattle();
    game->Touch({0.5f, 0.8f});
    game->RunFrames(5);
    game->Lift();
    ASSERT_TRUE(RunUntil([] { return Engine::Time::Scale() < 0.5f; }, 2));

    // A crystal's behaviour holds time where it is while it brings its own speed back, and its crystal dies first.
    BattleProperties::SlowMontionEnabled() = true;
    game->Tap("SettingsButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kSettings));
    game->RunFrames(2);
    EXPECT_EQ(Engine::Time::Scale(), 1) << "a paused battle runs at full speed behind its screen";
    EXPECT_EQ(Engine::Time::StepLength(), kNormalStep);
}

TEST_F(Win, NoLevelInheritsTheSwitchesThatHoldTimeFromTheOneBefore) {
    StartBattle();
    ClearLevel();
    // One switch is raised during the win and the other on the victory screen, so both must be
    // lowered by what follows, whichever side of the level's end they were set on.
    BattleProperties::SlowMontionEnabled() = true;
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kVictory));
    EXPECT_FALSE(BattleProperties::DisableFinger());

    // It was just seen to be false, so raising it by hand makes sure that the check after
    // NextLevel tests the start of a level and not the end of the last one.
    BattleProperties::DisableFinger() = true;
    GameSceneManager::Instance()->NextLevel(ScreenNames::kBattle);
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
    EXPECT_FALSE(BattleProperties::DisableFinger());
    EXPECT_FALSE(BattleProperties::SlowMontionEnabled());

    game->Touch({0.5f, 0.8f});
    game->RunFrames(5);
    game->Lift();
    EXPECT_TRUE(RunUntil([] { return Engine::Time::Scale() <= 0.05f; }, 2)) << "the finger governs time again";
}

TEST_F(Win, TheBarShowsWhatIsGoneOfTheLevelGrowsWithRegainedHitPointsAndBeginsTheWinOnce) {
    StartBattle();
    Testing::PlaceCrystal({2, 2}); // the battle goes on whatever the counts say
    ProgressComponent& bar = *ProgressComponent::Instance();
    // Both looks of the bar, the bright and the dull, must agree on value and maximum, whichever
    // of them is showing.
    const auto shows = [&bar](float value, float maximum) {
        return std::ranges::all_of(std::array{bar.noActiveSlider, bar.activeSlider},
                                   [&](const Engine::Handle<Engine::Slider>& slider) {
                                       return slider->Value() == value && slider->MaxValue() == maximum;
                                   });
    };
    bar.Initialize(100);
    BattleProperties::TotalHP() = BattleProperties::LeftHP() = 100;

    // The bar shows total minus left: 100 - 70 = 30.
    BattleProperties::LeftHP() = 70;
    EventManager::EmitEvent(GameEventType::REDRAW_SLIDER_PROGRESS);
    EXPECT_TRUE(shows(30, 100));
    EXPECT_TRUE(bar.active->IsActive()) << "a flash of the bright look";
    game->RunFrames(20);
    EXPECT_FALSE(bar.active->IsActive());
    EXPECT_TRUE(bar.noActive->IsActive());

    // Ten regained points raise both numbers, left from 70 to 80 and total from 100 to 110. What
    // is gone stays 110 - 80 = 30 while the maximum grows.
    EventManager::EmitEvent(GameEventType::SPAWN_OR_ADD_LIFE_CRYSTAL, 10);
    EXPECT_TRUE(shows(30, 110));
    EXPECT_EQ(BattleProperties::LeftHP(), 80);
    EXPECT_EQ(BattleProperties::TotalHP(), 110);

    Events();
    // Total minus left would now be 110 + 5 = 115, so the expected 110 shows that the value stops
    // at the maximum.
    BattleProperties::LeftHP() = -5; // the last blow dealt more than was left
    for (int redraw = 0; redraw < 2; ++redraw) EventManager::EmitEvent(GameEventType::REDRAW_SLIDER_PROGRESS);
    EXPECT_TRUE(shows(110, 110));
    EXPECT_EQ(Occurrences(Events(), GameSceneEventType::BATTLE_BEGIN_WIN), 1);
}

TEST_F(Win, AShipThatDiedBeginsNoWinWhenTheLastHitPointGoes) {
    StartBattle();
    Testing::PlaceCrystal({2, 2});
    Testing::PlaceCrystal({0, Constants::PLAYER_Y}); // on the ship
    ASSERT_TRUE(RunUntil([] { return BattleProperties::Status() == TypeGameplayStatus::DEFEAT; }, 1));
    // Drops what the defeat announced, so that the count covers just the time after the last hit
    // point has gone.
    Events();
    ClearLevel();
    game->RunFrames(60);
    EXPECT_EQ(Occurrences(Events(), GameSceneEventType::BATTLE_BEGIN_WIN), 0);
}

} // namespace
