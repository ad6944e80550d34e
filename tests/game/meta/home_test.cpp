/*
 * Checks the ways in and out of the start menu and the home menu: the gate that holds the game
 * until it is started, the badge and banners shown there, and where the home buttons lead. Tests
 * reach home through GoHome and observe the outcome in the screen, the gate flag and the journal.
 * TakeJournal hands over what happened since it was last taken, so several tests call it once
 * beforehand to drop earlier entries.
 */
#include "channel/sdk_manager.h"
#include "engine/core/stage.h"
#include "engine/services/preferences.h"
#include "framework/common/event_manager.h"
#include "framework/data/global_properties.h"
#include "framework/ui/game_scene_event_type.h"
#include "framework/ui/game_scene_manager.h"
#include "game/data/game_properties.h"
#include "game/data/screen_names.h"
#include "game/meta/start/game_manager.h"
#include "online/notifications/notifications.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace Shardvane {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

class Home : public Testing::GameTest {
protected:
    // Needs HomeButton in view, so callers wait for it first.
    void GoHome() {
        game->Tap("HomeButton");
        ASSERT_TRUE(RunUntilScreen("HOME_MENU"));
    }

    bool IsShown(std::string_view button) const { return game->ReadState().FindButton(button) != nullptr; }
    static bool IsGateOpen() { return GameManager::Instance()->isStartGame; }
};

TEST_F(Home, TheStartMenuBroughtBackClosesTheGateAgain) {
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    // Opened by a direct call, so the test covers the gate alone, without the button that normally
    // leads there.
    GameManager::Instance()->OpenGate();
    game->RunFrames();
    EXPECT_TRUE(IsGateOpen());
    EXPECT_FALSE(IsShown("GameManager.StartGame"));

    GameManager::Instance()->BackMenu();
    // Checked before any frame runs, so BackMenu has to close the gate itself; the button may take
    // some frames to return.
    EXPECT_FALSE(IsGateOpen());
    EXPECT_TRUE(RunUntilButton("GameManager.StartGame"));
}

TEST_F(Home, StartEndsInTheBattleAndEnterInTheGarageWithTheGateOpen) {
    ASSERT_TRUE(RunUntilButton("HomeButton"));
    GoHome();
    EXPECT_TRUE(IsShown("StartButton"));
    EXPECT_FALSE(IsShown("EnterButton"));
    game->Tap("StartButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kGuideStep1));
    EXPECT_TRUE(IsGateOpen());

    // With a run under way, home offers EnterButton in place of StartButton.
    GameSceneManager::Instance()->HomeScene();
    ASSERT_TRUE(RunUntilScreen("HOME_MENU"));
    EXPECT_FALSE(IsShown("StartButton"));
    // Drops the events of the start, so that the checks below see those of EnterButton alone:
    // going to the garage must neither end a level nor begin one.
    game->TakeJournal();
    game->Tap("EnterButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kGarage));
    EXPECT_TRUE(IsGateOpen());
    const std::vector<std::string> events = game->TakeJournal().events;
    EXPECT_THAT(events, Not(Contains(GameSceneEventType::BATTLE_END_LEVEL)));
    EXPECT_THAT(events, Not(Contains(GameSceneEventType::BATTLE_NEW_LEVEL)));

    // Leaving the garage reloads the game, which waits at the gate again.
    game->Tap("Improvements.BackButton");
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    EXPECT_FALSE(IsGateOpen());
    EXPECT_EQ(game->ReadState().screen, "");
}

TEST_F(Home, TheStartMenuAsksForABannerEveryTenSecondsExceptUnderAPictureAdvert) {
    const auto bannersWithin = [this](float seconds) {
        // Empties the journal first, so that only requests made within the given seconds are
        // counted. A request counts if both its name and its number match.
        game->TakeJournal();
        game->RunSeconds(seconds);
        return std::ranges::count(game->TakeJournal().adverts, Platform::AdvertRequest{"showBannerAd", 10000});
    };
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    EXPECT_EQ(bannersWithin(10), 1);
    // The flag silences a whole period of ten seconds, and once it is cleared the next ten bring a
    // single request, with none made up for.
    SdkManager::Instance()->isShowNativePic = true;
    EXPECT_EQ(bannersWithin(10), 0);
    SdkManager::Instance()->isShowNativePic = false;
    EXPECT_EQ(bannersWithin(10), 1);
}

TEST_F(Home, TheDailyBadgeWaitsForAWonLevelAndThenShowsWhileTodaysBonusIsUnclaimed) {
    const auto badgeAfter = [this](std::chrono::seconds away) {
        Restart(away);
        // EXPECT and not ASSERT, because the lambda returns a value and ASSERT would need it to
        // return nothing.
        EXPECT_TRUE(RunUntilButton("GameManager.StartGame"));
        return GameManager::Instance()->signInBadge->IsActiveSelf();
    };
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    EXPECT_FALSE(GameManager::Instance()->signInBadge->IsActiveSelf()) << "no level won yet";
    // Stands for the won level. The badge is read after a restart, with no time passed, so that
    // the start menu comes up with the new setting.
    Preferences::Get().SetInt("isLevelTwo", 1);
    EXPECT_TRUE(badgeAfter({})) << "today's bonus waits";
    // Today is the first day of the calendar, whose claim is "day_1".
    Preferences::Get().SetInt("day_1", 1);
    EXPECT_FALSE(badgeAfter({})) << "today's bonus is claimed";
    // A day later the claim of day_1 no longer covers today, so the badge returns.
    EXPECT_TRUE(badgeAfter(24h)) << "tomorrow's waits";
}

TEST_F(Home, TheQuitButtonEndsTheGame) {
    ASSERT_TRUE(RunUntilButton("HomeButton"));
    GoHome();
    game->Tap("Buttons.ExitButton");
    EXPECT_TRUE(game->HasQuit());
    EXPECT_THAT(game->TakeJournal().analytics, testing::Contains("qx_pressed_exit"));
}

TEST_F(Home, AfterTimeAwayStartLeadsToTheCoinsMinedMeanwhile) {
    ASSERT_TRUE(RunUntilButton("HomeButton"));
    // Three hours away are enough for some coins to be mined, and those turn StartButton's way
    // from the battle to the offline screen.
    Restart(3h);
    ASSERT_TRUE(RunUntilButton("HomeButton"));
    ASSERT_NE(GameProperties::Instance().OfflineCoins(), 0);
    GoHome();
    game->Tap("StartButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kOffline));
    EXPECT_TRUE(IsGateOpen());
}

TEST_F(Home, TheGaragesPlayButtonStartsABattleWhereverTheGarageWasOpenedFrom) {
    ASSERT_TRUE(RunUntilButton("UpgradeButton"));
    game->Tap("UpgradeButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kGarage));
    game->Tap("PlayButton");
    // In a new game the battle begins with the first guide step, so that is the screen to wait
    // for.
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kGuideStep1));
    EXPECT_TRUE(IsGateOpen());
}

TEST_F(Home, WhileAnUpdateIsRequiredHomeOffersOnlyTheUpdate) {
    ASSERT_TRUE(RunUntilButton("HomeButton"));
    // Set before going home, so that the menu opens with an update required. The number has to be
    // above the game's own version.
    game->Set("NEW_VERSION", "999.0.0");
    GoHome();
    EXPECT_FALSE(IsShown("StartButton"));
    EXPECT_FALSE(IsShown("EnterButton"));
    game->Tap("ApplicationUpgradeButton");
    EXPECT_EQ(game->TakeJournal().urls.size(), 1);
}

TEST_F(Home, EachLinkOpensItsOwnAddress) {
    ASSERT_TRUE(RunUntilButton("HomeButton"));
    GoHome();
    game->TakeJournal();
    for (const char* link : {"InstagramButton", "PrivacyButton", "MoreGamesButton"}) game->Tap(link);
    const Playtest::Happenings journal = game->TakeJournal();
    // The match is exact and ordered, so each tap has to open one address, in the order of the
    // taps.
    EXPECT_THAT(journal.urls, testing::ElementsAre(GlobalProperties::InstagramUrl(), GlobalProperties::PrivacyUrl(),
                                                   GlobalProperties::MoreGamesUrl()));
    EXPECT_THAT(journal.analytics, testing::Contains(testing::HasSubstr("pressed_more_games")));
}

TEST_F(Home, APushMessagesRewardIsAnnouncedOnceHoweverOftenThePlayerCameHome) {
    using namespace Extensions::Ostrovane::Notifications;
    ASSERT_TRUE(RunUntilButton("HomeButton"));
    GoHome();
    // Home is entered a second time on purpose: a listener added on each visit would announce the
    // reward twice.
    GameSceneManager::Instance()->HomeScene();
    ASSERT_TRUE(RunUntilScreen("HOME_MENU"));
    game->TakeJournal();

    NotificationsManager::Instance()->Initialize();
    // The amount travels as text in the message, and the journal should hold one popup event for
    // it.
    EventManager::EmitEvent(Notification::PUSH_EVENT_NAME, Message({{"msg-type", "reward"}, {"value", "500"}}));
    EXPECT_EQ(std::ranges::count(game->TakeJournal().events, "POPUP_NOTIFICATION_REWARD"), 1);
}

} // namespace
} // namespace Shardvane
