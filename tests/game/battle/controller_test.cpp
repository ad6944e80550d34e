/*
 * Plays battles through the fixture and checks what follows when one is won, lost, continued,
 * paused or guided by a tutorial. A test starts a battle, forces an ending or emits an event, runs
 * frames, and then reads the journal of adverts, analytics and events. Taking from the journal
 * empties it, so the moment at which a test takes it decides what the next check can see. Timings
 * are measured in frames at sixty a second, with a tolerance of two.
 */
#include "battle_fixture.h"
#include "engine/services/preferences.h"
#include "framework/data/with_properties.h"
#include "framework/ui/base_menu.h"
#include "framework/ui/game_scene_event_type.h"
#include "framework/ui/menus_manager.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/effects/ship_effects.h"
#include "game/data/game_event_type.h"
#include "game/data/screen_names.h"

#include <optional>

namespace {

using namespace Shardvane;
using Platform::AdvertRequest;
using testing::Contains;
using testing::Not;
using Testing::Occurrences;

constexpr int kFramesPerSecond = 60;
// Requests are compared as a whole, so an advert counts only if both the name and the number
// match.
const AdvertRequest kAfterLevelAdvert{"showIntersAd", 201};

/// What the end of a level led to, in frames from the moment it ended.
struct Aftermath {
    // Stays empty if the screen never became active while it was watched, so the tests assert it
    // before they read the value. Zero stands for the first frame run.
    std::optional<int> screenShown;
    std::optional<int> advertAsked;
    std::vector<std::string> analytics;
    std::vector<std::string> events;
};

// Watch starts with whatever the journal already holds, so things that happened between the ending
// and the first frame are kept too.
class Controller : public Testing::BattleTest {
protected:
    /// Watches frame by frame.
    Aftermath Watch(std::string_view screen, int seconds) {
        Aftermath seen;
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
            game->RunFrames();
            const BaseMenu* shown = MenusManager::Find(screen);
            // A menu can exist and still be inactive, so finding it is not enough. Only the first
            // frame that shows it is kept.
            if (!seen.screenShown && shown && shown->Owner().IsActive()) seen.screenShown = frame;
            // The journal is taken at every frame, because an advert can be dated only by the
            // frame in which it turns up. Analytics and events must then be gathered here, since a
            // later take would no longer find them.
            Playtest::Happenings happened = game->TakeJournal();
            if (!seen.advertAsked && std::ranges::count(happened.adverts, kAfterLevelAdvert) > 0)
                seen.advertAsked = frame;
            std::ranges::move(happened.analytics, std::back_inserter(seen.analytics));
            std::ranges::move(happened.events, std::back_inserter(seen.events));
        }
        return seen;
    }
};

TEST_F(Controller, AWinIsCountedReportedAndSavedAndAnAdvertFollowsTwoAndAHalfSecondsAfterItsScreen) {
    StartBattle();
    ClearLevel();
    // Eight seconds have to hold the ship's flight to the top, the screen, and the 2.5 seconds
    // before the advert.
    const Aftermath seen = Watch(ScreenNames::kVictory, 8);

    ASSERT_TRUE(seen.screenShown && seen.advertAsked);
    // 2.5 seconds are 150 frames, so 148 to 152 pass.
    EXPECT_NEAR(*seen.advertAsked - *seen.screenShown, 2.5f * kFramesPerSecond, 2);
    EXPECT_THAT(seen.analytics, Contains("qx_win"));
    EXPECT_EQ(WithProperties::Common().Level.Value, kLevel + 1);
    EXPECT_EQ(WithProperties::Common().Wins.Value, 1);
    EXPECT_EQ(Engine::Preferences::Get().GetInt("isLevelTwo"), 1);
    Restart();
    EXPECT_TRUE(RunUntilButton("GameManager.StartGame"));
    EXPECT_EQ(WithProperties::Common().Level.Value, kLevel + 1) << "the win was saved";
}

TEST_F(Controller, ADefeatIsCountedAndReportedItsScreenShowsASecondLaterAndAnAdvertAfterTwoAndAHalf) {
    StartBattle();
    // The death is announced without a crystal, so the frames count from the death itself. The
    // screen is due near frame 60 and the advert near 150, both within the 180 frames watched.
    EventManager::EmitEvent(GameSceneEventType::BATTLE_PLAYER_DEATH);
    const Aftermath seen = Watch(ScreenNames::kDefeat, 3);

    ASSERT_TRUE(seen.screenShown && seen.advertAsked);
    EXPECT_NEAR(*seen.screenShown, kFramesPerSecond, 2) << "time for the ship's burst";
    EXPECT_NEAR(*seen.advertAsked, 2.5f * kFramesPerSecond, 2);
    EXPECT_THAT(seen.analytics, Contains("qx_death"));
    EXPECT_EQ(WithProperties::Common().Deaths.Value, 1);
    EXPECT_EQ(BattleProperties::DeathsCount(), 1);
    EXPECT_EQ(BattleProperties::RetriesGet(), 1);
    EXPECT_EQ(WithProperties::Common().Level.Value, kLevel);
}

TEST_F(Controller, AContinueBringsTheBattleBackOnceBehindAShieldOfThreeSeconds) {
    StartBattle();
    // This one lies away from the ship and keeps the level from being cleared when the other dies.
    Testing::PlaceCrystal({2, 2});
    Testing::PlaceCrystal({0, Constants::PLAYER_Y}); // on the ship
    ASSERT_TRUE(RunUntil([] { return MenusManager::Find(ScreenNames::kDefeat)->Owner().IsActive(); }));
    Events();

    EventManager::EmitEvent(GameSceneEventType::BATTLE_CONTINUE_ON_RECOVER_LEVEL);
    game->RunFrames();
    EXPECT_EQ(Occurrences(Events(), GameSceneEventType::BATTLE_CONTINUE), 1);
    EXPECT_TRUE(MenusManager::IsActive(ScreenNames::kBattle));
    EXPECT_EQ(BattleProperties::Status(), TypeGameplayStatus::NEW);
    EXPECT_TRUE(Bonuses::BonusesManager::IsActive<Bonuses::ShieldComponent>());
    // With the frame already run this makes 171 frames, and the next fifteen make 186. The
    // shield's end at 180 has to fall between the two checks.
    game->RunFrames(3 * kFramesPerSecond - 10);
    EXPECT_TRUE(Bonuses::BonusesManager::IsActive<Bonuses::ShieldComponent>());
    game->RunFrames(15);
    EXPECT_FALSE(Bonuses::BonusesManager::IsActive<Bonuses::ShieldComponent>());
}

TEST_F(Controller, OnlyABossLevelIsReportedAsItStarts) {
    for (const auto& [level, reported] : {std::pair(10, true), std::pair(11, false)}) {
        SCOPED_TRACE(level);
        Restart();
        ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
        // The level is set while the start button waits and before it is tapped, since the report
        // is made as the battle starts.
        WithProperties::Common().Level = level;
        game->TakeJournal();
        game->Tap("GameManager.StartGame");
        ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
        const std::string name = fmt::format("qx_level_{}", level);
        if (reported) {
            EXPECT_THAT(game->TakeJournal().analytics, Contains(name));
        } else {
            EXPECT_THAT(game->TakeJournal().analytics, Not(Contains(name)));
        }
    }
}

TEST_F(Controller, ALevelClearedWhileTheBattleWasPausedIsWonWhenItGoesOn) {
    StartBattle();
    game->Tap("SettingsButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kSettings));
    // The last crystal goes while the settings are open, and half a second passes without a win.
    // Events() has then emptied the journal, so the later check finds only what closing the
    // settings brought.
    ClearLevel();
    game->RunFrames(30);
    EXPECT_EQ(Occurrences(Events(), GameSceneEventType::BATTLE_BEGIN_WIN), 0) << "not behind the settings";

    game->Tap("SettingsCloseButton");
    game->RunFrames(3);
    EXPECT_THAT(Events(), Contains(GameSceneEventType::BATTLE_BEGIN_WIN));
    EXPECT_TRUE(RunUntilScreen(ScreenNames::kVictory));
}

TEST_F(Controller, ATutorialStepIsChosenOnlyInTheBattleAndNoScreenButTheStepsCanBeNamedAsOne) {
    StartBattle();
    EventManager::EmitEvent(GameEventType::GUIDE_CHOOSE_NEXT);
    EXPECT_EQ(Occurrences(Events(), GameEventType::GUIDE_NEXT), 0) << "the battle's steps count as seen past level 2";
    WithProperties::Common().Level = 1;
    EventManager::EmitEvent(GameEventType::GUIDE_CHOOSE_NEXT);
    EXPECT_EQ(Occurrences(Events(), GameEventType::GUIDE_NEXT), 1);

    // A screen that is no tutorial step is refused with an exception while the battle runs. The
    // same event passes quietly once the settings have stopped it.
    EXPECT_THROW(EventManager::EmitEvent(GameEventType::GUIDE_NEXT, std::string(ScreenNames::kVictory)),
                 std::invalid_argument);
    game->Tap("SettingsButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kSettings));
    EXPECT_NO_THROW(EventManager::EmitEvent(GameEventType::GUIDE_NEXT, std::string(ScreenNames::kVictory)))
        << "ignored while the battle is stopped";
    // Drops the GUIDE_NEXT that the test has just emitted itself, which would otherwise spoil the
    // count of zero.
    Events();
    EventManager::EmitEvent(GameEventType::GUIDE_CHOOSE_NEXT);
    EXPECT_EQ(Occurrences(Events(), GameEventType::GUIDE_NEXT), 0) << "nor chosen behind another screen";
}

} // namespace
