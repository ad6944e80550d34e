/*
 * Plays the rewarded coin pack and the daily bonus through a running game, by tapping buttons,
 * moving the clock and restarting. The tests read results from labels, tile marks, the coin
 * balance and stored preferences. Time matters throughout: the pack waits two hours between
 * claims, and the bonus moves on a day with each 24 hours. A restart in the middle of a test
 * checks that claims and waits come back from the save.
 */
#include "channel/sdk_manager.h"
#include "engine/services/preferences.h"
#include "framework/common/event_manager.h"
#include "framework/data/with_properties.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/ui/menus_manager.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/data/screen_names.h"
#include "game/meta/daily/menu_daily_bonus.h"
#include "game/meta/shop/menu_iap.h"
#include "support/framework_test.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace Shardvane {
namespace {

using namespace std::chrono_literals;
using UI::DailyBonus::MenuDailyBonus;

class ShopAndDailyBonus : public Testing::GameTest {
protected:
    // Goes from the open shop to its countdown component and reads the label on that same object,
    // so the shop screen must already exist.
    std::string TimerText() const {
        return MenusManager::Find(MenuIAP::NAME)
            ->Owner()
            .GetInChildren<IapAdvertTimerComponent>()
            ->Owner()
            .Require<Label>()
            .text;
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so later lines of the
    // test still run.
    void OpenShop() {
        GameSceneManager::Instance()->Open(MenuIAP::NAME);
        ASSERT_TRUE(RunUntilScreen(MenuIAP::NAME));
        ASSERT_TRUE(RunUntilButton("IAP.ExitButton")); // once it has begun to ease in
    }

    /// Which tiles show their claimed mark.
    static std::vector<bool> Marks() {
        std::vector<bool> marks;
        // The marks come in the order of `datas`, and the tests take index 0 as the first day of
        // the week.
        for (const auto& tile : dynamic_cast<MenuDailyBonus&>(*MenusManager::Find(MenuDailyBonus::NAME)).datas) {
            marks.push_back(tile->Owner().Find("DONE_Container")->IsActiveSelf());
        }
        return marks;
    }

    /// Whether the plain and the tripled claim look spent.
    static std::vector<bool> ClaimsDimmed() {
        const auto& menu = dynamic_cast<MenuDailyBonus&>(*MenusManager::Find(MenuDailyBonus::NAME));
        return {menu.button->Button()->dimmed, menu.buttonThird->Button()->dimmed};
    }

    static std::uint64_t Coins() { return GameProperties::Instance().Coins(); }
};

TEST_F(ShopAndDailyBonus, TheShopsWaitIsTheSameInEveryTimeZoneAndOneCountdownRunsIt) {
    // The offset is put into the options before the restart, so that the new run starts with it.
    options.utcOffset = 8h;
    Restart();
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    // A fresh store waits two hours for the first pack.
    game->MoveClock(90min);
    OpenShop();
    // 90 of the 120 minutes have gone, which leaves 30:00, and the frames spent opening the shop
    // take it just below that.
    EXPECT_EQ(TimerText(), "29:59");
    EXPECT_FALSE(game->ReadState().FindButton("IAPWatchAdBuyButton")->interactable);
    // Asking for the wait again while it runs must not add a second countdown, so the number of
    // routines is compared before and after two further events.
    const int routines = game->ReadState().counts.routines;
    EventManager::EmitEvent(GameEventType::IAP_AD_WAITING);
    EventManager::EmitEvent(GameEventType::IAP_AD_WAITING);
    EXPECT_EQ(game->ReadState().counts.routines, routines);

    // Two more hours far outlast the half hour that was left, and the frames that follow let the
    // running countdown notice it.
    game->MoveClock(2h);
    game->RunSeconds(1.5f);
    EXPECT_EQ(TimerText(), "Ready");
    ASSERT_TRUE(RunUntilButton("IAPWatchAdBuyButton"));
}

TEST_F(ShopAndDailyBonus, APackPaidAsTheShopClosesIsKeptAndStartsTheWait) {
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    // Uses up the wait of a fresh store, without which the advert button could not be tapped.
    game->MoveClock(2h);
    OpenShop();
    game->Tap("IAPWatchAdBuyButton");
    game->EndAdvert(true);
    // The shop is left straight after the advert ends, so the coins must be paid even though the
    // screen that asked for them is closing.
    game->Tap("IAP.ExitButton");
    game->RunSeconds(2);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(game->ReadState().screen, "");

    OpenShop();
    // Matching only the start leaves room for the seconds the test itself takes: anything from
    // 01:59:50 to 01:59:59 passes.
    EXPECT_THAT(TimerText(), testing::StartsWith("01:59:5"));
    Restart(1h);
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    EXPECT_EQ(Coins(), 500);
    OpenShop();
    // The hour spent across the restart counts towards the wait, so a little under one hour is
    // left and the hours drop out of the text.
    EXPECT_THAT(TimerText(), testing::StartsWith("59:5"));
}

TEST_F(ShopAndDailyBonus, ThePackGrowsEveryTwoLevelsAndTheWaitShowsHoursOnlyWhenThereAreAny) {
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    OpenShop();
    IAPCoins& pack = *MenusManager::Find(MenuIAP::NAME)->Owner().GetInChildren<IAPCoins>();
    // The pack holds 500 coins for every two full levels, and never less than 500: level 9 has
    // four pairs, so 2000, and level 1001 has five hundred, so 250000.
    for (const auto& [level, size] : std::vector<std::pair<int, std::string>>{
             {1, "500"}, {3, "500"}, {4, "1K"}, {9, "2K"}, {10, "2.5K"}, {1001, "250K"}}) {
        WithProperties::Common().Level = level;
        // As the shop opens again.
        pack.Owner().SetActive(false);
        pack.Owner().SetActive(true);
        EXPECT_EQ(pack.coins->text, size) << level;
    }
    // Fractions of a second are cut off, not rounded: 3599.9 stays at 59:59 instead of turning
    // into an hour. 3725 is one hour, two minutes and five seconds.
    for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{
             {7200, "02:00:00"}, {3725, "01:02:05"}, {3599.9f, "59:59"}, {59.5f, "00:59"}, {0.4f, "00:00"}}) {
        EXPECT_EQ(IapAdvertTimerComponent::Format(seconds), text) << seconds;
    }
}

TEST_F(ShopAndDailyBonus, FifteenDaysOfClaimsPayEachDayOnceAndMarkThisWeeksClaims) {
    ASSERT_TRUE(RunUntilButton("DailyBonusButton"));
    std::uint64_t paid = 0;
    // Fifteen days cover two full weeks and the first day of a third, so the board is seen
    // starting over twice.
    for (int day = 0; day < 15; ++day) {
        if (day == 8) {
            // A new start from the second week on forgets the first week's keys, and must not lose this week's.
            Restart();
            ASSERT_TRUE(RunUntilButton("DailyBonusButton"));
        }
        game->Tap("DailyBonusButton");
        ASSERT_TRUE(RunUntilScreen(MenuDailyBonus::NAME)) << day;
        std::vector<bool> expected(7, false);
        // Before the claim only the earlier days of this week are marked: day 7 expects none, and
        // day 8 expects the first tile.
        for (int tile = 0; tile < day % 7; ++tile) expected[tile] = true;
        EXPECT_EQ(Marks(), expected) << "day " << day;
        EXPECT_EQ(ClaimsDimmed(), std::vector<bool>(2, false)) << "day " << day;

        // Every third day takes the tripled claim, which pays only after its advert has ended.
        const bool tripled = day % 3 == 2;
        game->Tap(tripled ? "DailyBonusClaimButtonThird" : "DailyBonusClaimButton");
        if (tripled) game->EndAdvert(true);
        game->RunFrames(3);
        // The reward grows by 5000 a day within the week: day 8 is the second day of its week and
        // tripled, so it pays 2 * 5000 * 3 = 30000.
        paid += static_cast<std::uint64_t>((day % 7 + 1) * 5000 * (tripled ? 3 : 1));
        EXPECT_EQ(Coins(), paid) << "day " << day;
        expected[day % 7] = true;
        EXPECT_EQ(Marks(), expected) << "day " << day;
        EXPECT_EQ(ClaimsDimmed(), std::vector<bool>(2, true)) << "day " << day;

        // A second claim on the same day pays nothing, and says so.
        game->Tap("DailyBonusClaimButton");
        EXPECT_EQ(Coins(), paid);
        EXPECT_THAT(game->TakeJournal().toasts, testing::Contains("今天已经签到请明天再来!"));

        game->Tap("DailyBonusCloseButton");
        EXPECT_EQ(game->ReadState().screen, "");
        game->MoveClock(24h);
        game->RunFrames();
    }
    // The stored keys count from 1 and run on across the weeks: index 14 is kept as `day_15`, and
    // index 8, claimed just after the restart, as `day_9`.
    EXPECT_EQ(Preferences::Get().GetInt("day_15"), 1);
    EXPECT_EQ(Preferences::Get().GetInt("day_9"), 1);
}

TEST_F(ShopAndDailyBonus, ATileStateViewShowsTheStateOfItsDayWhenItsRenderIsAsked) {
    ASSERT_TRUE(RunUntilButton("DailyBonusButton"));
    Object& tile = Object::Create("Tile");
    // The tile stays inactive while its data and its three views are filled in, so the component
    // first becomes active with everything in place.
    tile.SetActive(false);
    auto& data = tile.Add<Extensions::Ostrovane::Data::DailyBonusData>();
    data.day = Extensions::Ostrovane::Data::TypeDailyBonusDay::DAY_7;
    auto& view = tile.Add<UI::DailyBonus::DailyBonusManager>();
    view.data = data;
    view.active = tile.AddChild("active");
    view.normal = tile.AddChild("normal");
    view.done = tile.AddChild("done");
    tile.SetActive(true);
    // The event name ends in the day, which is how the request reaches the tile of day 7. In a new
    // game that day is neither due nor claimed, so the normal view is expected.
    EventManager::EmitEvent("DAILY_BONUS_RENDER_#DAY_7");
    EXPECT_TRUE(view.normal->IsActiveSelf());
    EXPECT_FALSE(view.active->IsActiveSelf());
    EXPECT_FALSE(view.done->IsActiveSelf());
}

TEST_F(ShopAndDailyBonus, ClosingTheDailyBonusGoesBackToWhereThePlayerWasWhichStaysInViewBehindIt) {
    const auto garageInView = [] { return MenusManager::Find(ScreenNames::kGarage)->Owner().IsActive(); };
    ASSERT_TRUE(RunUntilButton("DailyBonusButton"));
    // The second round shows that closing the bonus once leaves nothing behind that changes the
    // next visit.
    for (int round = 0; round < 2; ++round) {
        game->Tap("DailyBonusButton");
        ASSERT_TRUE(RunUntilScreen(MenuDailyBonus::NAME));
        EXPECT_FALSE(garageInView());
        game->Tap("DailyBonusCloseButton");
        ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
        // The start menu counts as no screen, so its name is empty.
        EXPECT_EQ(game->ReadState().screen, "");
    }

    game->Tap("UpgradeButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kGarage));
    for (int round = 0; round < 2; ++round) {
        game->Tap("MenuImprovements.qiandaoBtnClick");
        ASSERT_TRUE(RunUntilScreen(MenuDailyBonus::NAME));
        // The garage lies under the bonus's dim, out of reach.
        EXPECT_TRUE(garageInView());
        // The garage object is active, yet its button is not found, because the bonus lies over
        // it.
        EXPECT_FALSE(game->ReadState().FindButton("PlayButton"));
        game->Tap("DailyBonusCloseButton");
        ASSERT_TRUE(RunUntilScreen(ScreenNames::kGarage));
        EXPECT_TRUE(RunUntilButton("PlayButton"));
    }
}

} // namespace
} // namespace Shardvane
