/*
 * Plays the game from its start button through a battle to the defeat and victory screens, and
 * checks what the player is charged, paid and offered there. The helpers set a known balance, pick
 * up coins and end the battle by raising its events; the tests then tap buttons or call the menus
 * themselves. Coins earned in battle enter the balance at once, so a payout at the end comes on
 * top of them. Several tests report an advert's reward twice, since it must count once. Tests that
 * go offline set the option and call Restart() before the battle.
 */
#include "channel/sdk_manager.h"
#include "channel/video_message.h"
#include "engine/services/preferences.h"
#include "framework/common/event_manager.h"
#include "framework/data/with_properties.h"
#include "framework/ui/game_scene_event_type.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/ui/menus_manager.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/data/screen_names.h"
#include "game/meta/defeat/menu_defeat.h"
#include "game/meta/shop/menu_iap.h"
#include "game/meta/victory/menu_victory.h"
#include "support/game_test.h"

#include <cstdlib>

namespace Shardvane {
namespace {

using namespace std::chrono_literals;

/// The whole game, started from its start button with a balance.
class EndScreens : public Testing::GameTest {
protected:
    // Enough for one continue at the lowest price of 3000, and not for a second.
    static constexpr std::uint64_t kBalance = 5000;

    // The balance is set after the start button shows, as the properties exist by then. A failed
    // ASSERT in this or another helper leaves just the helper, and the test goes on to its next
    // line.
    void StartBattle(std::uint64_t balance = kBalance) {
        ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
        GameProperties::Instance().SetCoins(balance);
        // The first victory's gift has been had, so that each balance counts this level's coins alone.
        GameProperties::Instance().BonusesRules.Rule1Finished = true;
        game->Tap("GameManager.StartGame");
        ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
    }

    /// As if the ship had picked these up.
    static void Earn(std::uint64_t coins) { BattleProperties::Earn(coins); }

    // Raises the event of a lost battle in place of a fight, then waits for the restart button,
    // which stays after the offer to continue has ended.
    void Die() {
        EventManager::EmitEvent(GameSceneEventType::BATTLE_PLAYER_DEATH);
        ASSERT_TRUE(RunUntilButton("RestartButton"));
    }

    void Win() {
        EventManager::EmitEvent(GameSceneEventType::BATTLE_WIN);
        ASSERT_TRUE(RunUntilButton("MenuVictory.GetCoinClick"));
    }

    /// The channel reports the reward of that advert, as it may more than once.
    static void ReportRewardAgain(int videoId) {
        // Goes in as JSON through the channel's callback and not through EndAdvert, so the game
        // gets a further report for the same id.
        const VideoMessage report{.videoType = "RewardAd", .videoId = videoId, .result = 1};
        SdkManager::Instance()->AndroidCallBackUnity(report.ToJson());
    }

    static std::uint64_t Coins() { return GameProperties::Instance().Coins(); }

    bool IsPlaying(std::string_view clip) { return std::ranges::count(game->Machine().audio->Playing(), clip) > 0; }

    std::string TextOf(std::string_view button) const {
        const Playtest::State state = game->ReadState();
        // Points into state, so the text is copied out before state goes. A missing button gives
        // an empty string, and a comparison with a label then fails without a null access.
        const Playtest::Button* found = state.FindButton(button);
        return found ? found->text : "";
    }
};

TEST_F(EndScreens, AContinueByCoinsTakesTheEarnedCoinsToZeroAndNoFurther) {
    // Offline, the first defeat already offers the continue by coins, which online comes after the
    // one by advert.
    options.offline = true;
    Restart();
    StartBattle();
    Earn(1000);
    Die();
    // 30 % of 1000 is less than the least a continue costs.
    EXPECT_EQ(TextOf("ContinueButton:COINS"), "CONTINUE 3K");

    game->Tap("ContinueButton:COINS");
    EXPECT_EQ(game->ReadState().screen, ScreenNames::kBattle);
    EXPECT_EQ(BattleProperties::EarnedCoins(), 0);
    // 5000 + 1000 - 3000 = 3000. The earned coins are 2000 short of the price, and so stop at 0.
    EXPECT_EQ(Coins(), kBalance + 1000 - 3000);
}

TEST_F(EndScreens, TheFirstContinueIsByAdvertAndTheNextCostsCoins) {
    StartBattle();
    Die();
    EXPECT_FALSE(game->ReadState().FindButton("ContinueButton:COINS"));
    game->Tap("ContinueButton:ADS");
    game->EndAdvert(true);
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle, 3));
    EXPECT_EQ(Coins(), kBalance);

    Die();
    EXPECT_FALSE(game->ReadState().FindButton("ContinueButton:ADS"));
    game->Tap("ContinueButton:COINS");
    EXPECT_EQ(game->ReadState().screen, ScreenNames::kBattle);
    EXPECT_EQ(Coins(), kBalance - 3000);
}

// The continue comes two seconds after the advert has paid, by when the offer may have run out.
TEST_F(EndScreens, AnAdvertWatchedAsTheOfferRunsOutStillContinues) {
    StartBattle();
    Die();
    // About one second of the five is left, less than the two the continue takes to come.
    game->RunSeconds(4);
    game->Tap("ContinueButton:ADS");
    game->EndAdvert(true);
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle, 3));
    EXPECT_EQ(BattleProperties::Status(), TypeGameplayStatus::NEW);
    EXPECT_TRUE(game->ReadState().field.ship);
}

TEST_F(EndScreens, ShortOfCoinsAContinueOpensTheCoinsShopAndChargesNothing) {
    options.offline = true;
    Restart();
    StartBattle(2600);
    Die();
    game->Tap("ContinueButton:COINS");
    EXPECT_EQ(game->ReadState().screen, "MENU_IAP");
    EXPECT_EQ(Coins(), 2600);
    // A fresh store waits two hours for its first pack; the offer waits while the player gets coins.
    game->MoveClock(2h);
    // Six seconds would outlast the five of the offer if its clock ran on behind the shop.
    game->RunSeconds(6);
    game->Tap("IAPWatchAdBuyButton");
    game->EndAdvert(true);
    game->RunFrames();
    // The advert pays 500, which takes 2600 over the price of 3000 and leaves 100 after the
    // continue.
    EXPECT_EQ(Coins(), 3100);

    game->Tap("IAP.ExitButton");
    ASSERT_TRUE(RunUntilButton("ContinueButton:COINS"));
    game->Tap("ContinueButton:COINS");
    EXPECT_EQ(game->ReadState().screen, ScreenNames::kBattle);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(EndScreens, TheDefeatScreensOwnAdvertContinuesOnceHoweverOftenTheChannelReportsIt) {
    StartBattle();
    Die();
    auto* menu = dynamic_cast<Scenes::GameScene::MenuDefeat*>(MenusManager::Instance()->ActiveMenu());
    ASSERT_TRUE(menu);
    // Taken for its effect alone: the events counted at the end are then those from the click on.
    game->TakeJournal();
    menu->ContinueBtnClick();
    EXPECT_EQ(game->ReadState().advert, 101);
    game->EndAdvert(true);
    ReportRewardAgain(101);
    game->RunFrames();
    EXPECT_EQ(game->ReadState().screen, ScreenNames::kBattle);
    EXPECT_EQ(std::ranges::count(log.lines, "continueBtnClick..."), 1);
    EXPECT_EQ(std::ranges::count(game->TakeJournal().events, GameSceneEventType::BATTLE_CONTINUE_ON_RECOVER_LEVEL), 1);
}

TEST_F(EndScreens, TheOfferToContinueEndsAfterFiveSecondsAndTheRestartStays) {
    StartBattle();
    Die();
    game->RunSeconds(5.1f);
    EXPECT_FALSE(game->ReadState().FindButton("ContinueButton:ADS"));
    game->Tap("RestartButton");
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
}

TEST_F(EndScreens, TheOfferCountsDownItsWholeSecondsFromFiveToOneInItsRing) {
    StartBattle();
    Die();
    auto* menu = dynamic_cast<Scenes::GameScene::MenuDefeat*>(MenusManager::Instance()->ActiveMenu());
    ASSERT_TRUE(menu && menu->continueSeconds);
    std::vector<std::string> shown;
    // The state is read before the frame runs, so each text is checked while the offer is open.
    // Repeats from frame to frame are skipped, and a "0" shown at the end would fail the list.
    while (menu->isContinue) {
        const std::string seconds = menu->continueSeconds->text;
        if (shown.empty() || shown.back() != seconds) shown.push_back(seconds);
        EXPECT_THAT(game->ReadState().texts, testing::Contains(seconds)) << "at " << menu->leveTime << " s";
        game->RunFrames();
    }
    EXPECT_THAT(shown, testing::ElementsAre("5", "4", "3", "2", "1"));
}

TEST_F(EndScreens, AnAdvertClosedWithoutRewardGivesTheButtonBack) {
    StartBattle();
    Die();
    game->Tap("ContinueButton:ADS");
    game->Tap("Advert.Close");
    game->RunFrames();
    EXPECT_EQ(TextOf("ContinueButton:ADS"), "CONTINUE");
    EXPECT_EQ(game->ReadState().screen, ScreenNames::kDefeat);
}

TEST_F(EndScreens, ACollectPaysTheEarnedCoinsOnceMoreHoweverFastItIsTapped) {
    constexpr std::uint64_t kEarned = 1200;
    StartBattle();
    Earn(kEarned);
    Win();
    // Taps and a late reward that all land before the scene is gone.
    auto& victory = dynamic_cast<MenuVictory&>(*MenusManager::Find(ScreenNames::kVictory));
    // The 1200 are in the balance since Earn, and the first call adds 1200 more: 5000 + 2400 =
    // 7400. No frame is run between the calls, so the menu itself has to refuse the other two.
    victory.GetCoinClick();
    victory.GetCoinClick();
    victory.WatchVideoSuccess();
    EXPECT_EQ(Coins(), kBalance + 2 * kEarned);
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    EXPECT_EQ(Coins(), kBalance + 2 * kEarned);
}

TEST_F(EndScreens, AnAdvertCollectPaysThreeTimesOnceHoweverOftenTheChannelReportsIt) {
    constexpr int kTripleAdvert = 111;
    constexpr std::uint64_t kEarned = 1200;
    StartBattle();
    Earn(kEarned);
    Win();
    game->Tap("MenuVictory.ThridGetCoinClick");
    game->EndAdvert(true);
    ReportRewardAgain(kTripleAdvert);
    // 5000 + 1200 from the battle + 3 * 1200 from the advert = 9800.
    EXPECT_EQ(Coins(), kBalance + 4 * kEarned);
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    // The game is back at its start button by now, and a late report must still pay nothing more.
    ReportRewardAgain(kTripleAdvert);
    EXPECT_EQ(Coins(), kBalance + 4 * kEarned);
}

TEST_F(EndScreens, TheDoublingOfALevelsCoinsIsPaidOncePerLevel) {
    constexpr int kDoubleAdvert = 112;
    constexpr std::uint64_t kEarned = 1000;
    WithProperties::Common().Level = 2;
    StartBattle();
    Earn(kEarned);
    Win();
    game->Tap("VictoryCoinsX2Button");
    game->EndAdvert(true);
    ReportRewardAgain(kDoubleAdvert);
    game->RunFrames(2);
    EXPECT_EQ(Coins(), kBalance + 2 * kEarned);
    EXPECT_FALSE(game->ReadState().FindButton("VictoryCoinsX2Button"));

    game->Tap("NextLevelButton");
    EXPECT_EQ(game->ReadState().screen, ScreenNames::kBattle);
}

TEST_F(EndScreens, OfflineCoinsArePaidOnceEvenIfTheChannelReportsTheAdvertTwice) {
    constexpr int kDoubleAdvert = 129;
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    // Five hours lie past the first hour, which pays nothing. The restart makes the game meet this
    // time as it starts.
    GameProperties::Instance().LastCoinsTime = Calendar::UtcNow() - 5h;
    Restart();
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    const std::uint64_t waiting = GameProperties::Instance().OfflineCoins();
    // With nothing waiting, the doubled payout below would hold without any payment.
    ASSERT_GT(waiting, 0);
    const std::uint64_t before = Coins();

    game->Tap("GameManager.StartGame");
    ASSERT_TRUE(RunUntilButton("GetX2Button"));
    game->Tap("GetX2Button");
    game->EndAdvert(true);
    ReportRewardAgain(kDoubleAdvert);
    EXPECT_EQ(Coins(), before + waiting * 2);
    EXPECT_EQ(GameProperties::Instance().OfflineCoins(), 0);
    EXPECT_EQ(game->ReadState().screen, ScreenNames::kBattle);
}

TEST_F(EndScreens, EachLevelHasTheBackgroundOfItsPlaceInTheRoundOfEighteen) {
    // The picture's number is not simply the level's: level 4 shows 5 and 18 shows 19, while 19
    // begins the round again with 1.
    constexpr std::pair<int, std::string_view> kBackgrounds[] = {
        {1, "12_background_1"}, {4, "12_background_5"}, {18, "12_background_19"}, {19, "12_background_1"}};
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    game->Tap("GameManager.StartGame");
    for (const auto& [level, background] : kBackgrounds) {
        WithProperties::Common().Level = level;
        // The background is chosen as the battle scene starts, so the level has to be set first.
        GameSceneManager::Instance()->Restart(ScreenNames::kBattle);
        EXPECT_EQ(Preferences::Get().GetEncrypted("GLOBAL_GAME_BACKGROUND"), background);
    }
}

TEST_F(EndScreens, TheVictoryAndDefeatScreensFallSilentAfterTheirJinglesAndTheNextBattleHasItsMusic) {
    // Silent here means that neither of the two music clips plays; jingles and effects do not
    // count.
    const auto isSilent = [this] { return !IsPlaying("lobby") && !IsPlaying("background"); };
    StartBattle();
    Win();
    game->RunSeconds(4);
    EXPECT_TRUE(isSilent());
    game->Tap("NextLevelButton");
    game->RunFrames();
    EXPECT_TRUE(IsPlaying("background"));

    Die();
    game->RunSeconds(4);
    EXPECT_TRUE(isSilent());
    EXPECT_THAT(game->TakeJournal().sounds, testing::Not(testing::Contains("lobby")));
}

} // namespace
} // namespace Shardvane
