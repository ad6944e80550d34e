/*
 * Drives the whole running game through the garage by tapping named buttons, and checks purchases,
 * adverts, doublings, tabs, pagers and guides against the game's own singletons and what is drawn.
 * A typical test waits for the start menu, sets a level or coins there, opens the garage with
 * OpenGarage, acts, runs a few frames and reads a fresh state. Event order is checked through a
 * recorder whose Take hands over what has gathered and starts afresh. Restart begins a new run on
 * the stored data, after which the start menu has to be awaited again.
 */
#include "channel/sdk_manager.h"
#include "channel/video_message.h"
#include "framework/common/event_manager.h"
#include "framework/localization/strings.h"
#include "framework/ui/game_scene_event_type.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/ui/menus_manager.h"
#include "game/data/game_properties.h"
#include "game/data/screen_names.h"
#include "game/data/ship_properties.h"
#include "game/data/support_properties.h"
#include "game/meta/coins/coin_texts.h"
#include "game/meta/coins/get_coin_manager.h"
#include "game/meta/daily/menu_daily_bonus.h"
#include "game/meta/garage/guns/weapons.h"
#include "game/meta/garage/menu_improvements.h"
#include "game/meta/garage/upgrades/buy_buttons.h"
#include "game/meta/garage/upgrades/upgrades_manager.h"
#include "game/meta/start/game_manager.h"
#include "support/framework_test.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace Shardvane {
namespace {

using namespace std::chrono_literals;
using Improvements::UpgradesManager;
using testing::ElementsAre;
using enum TypeUpgrade;

/// The whole game with the garage open from the start menu.
class Garage : public Testing::GameTest {
protected:
    // Works from the start menu, where UpgradeButton is. The coins are set before the tap so that
    // the garage opens on that balance. It returns nothing because gtest's ASSERT macros need a
    // void function; a failure in here ends the helper, not the calling test.
    void OpenGarage(std::uint64_t coins) {
        ASSERT_TRUE(RunUntilButton("UpgradeButton"));
        GameProperties::Instance().SetCoins(coins);
        game->Tap("UpgradeButton");
        ASSERT_TRUE(RunUntilScreen(ScreenNames::kGarage));
    }

    /// As if the player had swiped the carousel to it.
    void ShowGun(TypeGun type) {
        // Guns are numbered from -1 for PRIMARY and pages from 0, hence the one added: BULLET is 0
        // and lies on page 1, MORTIRA is 2 and lies on page 3.
        Improvements::GarageManager::Instance()->weaponsContainer->GoTo(static_cast<int>(type) + 1);
        // The frames give the carousel time to come to rest before the page is read or tapped.
        game->RunFrames(60);
    }

    // Looks in a snapshot taken at the call, so a change that needs a frame to appear is seen only
    // after RunFrames. A button can be missing here while its object is active, as PlayButton is
    // while the guide dims it.
    bool IsShown(std::string_view button) const { return game->ReadState().FindButton(button) != nullptr; }

    // Keeps the events that begin with the prefix, in the order they came, and lets
    // CHANGED_GAME_COINS through whatever the prefix, so that a payment shows its place among
    // them. With GARAGE_WEAPON_ a GARAGE_WEAPON_GUIDE_END is dropped although it matches; with
    // exactly GARAGE_WEAPON_GUIDE it stays.
    static std::vector<std::string> Only(const std::vector<std::string>& events, std::string_view prefix) {
        std::vector<std::string> kept;
        std::ranges::copy_if(events, std::back_inserter(kept), [&](const std::string& name) {
            // The guides tell of every close, open or not.
            if (name == "GARAGE_WEAPON_GUIDE_END" && prefix != "GARAGE_WEAPON_GUIDE") return false;
            return name.starts_with(prefix) || name == "CHANGED_GAME_COINS";
        });
        return kept;
    }

    static SupportProperties::Weapon& Weapon(TypeGun type) { return SupportProperties::Of(type); }

    /// The value and the bar's figure of a row, as they are drawn.
    static std::pair<std::string, std::string> ValueTexts(TypeGun type, TypeUpgrade upgrade) {
        // The row is looked up by a name such as Row:PRIMARY:DAMAGE and used without a check, so
        // it has to exist in the garage.
        const Object* row = MenusManager::Find(ScreenNames::kGarage)
                                ->Owner()
                                .Find(fmt::format("Row:{}:{}", NameOf(type), NameOf(upgrade)));
        // The component that marks a figure sits on the same object as the Label that draws it.
        const auto text = [](const Component* shown) { return shown->Owner().Require<Label>().text; };
        return {text(row->GetInChildren<UpgradeValueTextComponent>()),
                text(row->GetInChildren<UpgradeValueDeltaTextComponent>())};
    }
};

TEST_F(Garage, TheShipNeedsMoneyOnlyWhileNoneOfItsThreeRowsIsAffordable) {
    ASSERT_TRUE(RunUntilButton("UpgradeButton"));
    // Prices are unsigned, so the test needs a cheapest row of at least one coin: from zero,
    // cheapest - 1 would wrap to the largest balance. The two balances stand on either side of the
    // boundary, and having exactly the price counts as enough.
    const std::uint64_t cheapest =
        std::min({UpgradesManager::Price(TypeGun::PRIMARY, COINS), UpgradesManager::Price(TypeGun::PRIMARY, DAMAGE),
                  UpgradesManager::Price(TypeGun::PRIMARY, RATE)});
    GameProperties::Instance().SetCoins(cheapest - 1);
    EXPECT_TRUE(UpgradesManager::RequiresMoney());
    GameProperties::Instance().SetCoins(cheapest);
    EXPECT_FALSE(UpgradesManager::RequiresMoney());
}

TEST_F(Garage, ABuyTakesThePriceRaisesTheValueAndIsStillThereAfterARestart) {
    // 3000 is exactly the price of the first damage step, so the balance ends at 0 and cannot pay
    // for the next one, which costs a quarter more.
    OpenGarage(3000);
    // Made after the garage is open, so that the coins set there are not among the recorded
    // events.
    Testing::EventRecorder events;
    game->Tap("BuyButton:PRIMARY:DAMAGE");
    EXPECT_THAT(Only(events.Take(), "BUY_UPGRADE"),
                ElementsAre("CHANGED_GAME_COINS", "BUY_UPGRADE", "BUY_UPGRADE_BY_PRIMARY_DAMAGE"));
    EXPECT_EQ(GameProperties::Instance().Coins(), 0);
    EXPECT_EQ(ShipProperties::Damage(), 2);
    EXPECT_EQ(UpgradesManager::Price(TypeGun::PRIMARY, DAMAGE), 3750);
    // Out of coins, the row offers its step for an advert.
    game->RunFrames();
    EXPECT_FALSE(IsShown("BuyButton:PRIMARY:DAMAGE"));
    EXPECT_TRUE(IsShown("WatchAdBuyButton:PRIMARY:DAMAGE"));

    // The new run has to find both the value of 2 and the raised price in what was stored.
    Restart();
    ASSERT_TRUE(RunUntilButton("UpgradeButton"));
    EXPECT_EQ(ShipProperties::Damage(), 2);
    EXPECT_EQ(UpgradesManager::Price(TypeGun::PRIMARY, DAMAGE), 3750);
}

TEST_F(Garage, CoinsFromElsewhereTurnTheRowsAdvertStepsIntoPricesAndBackAtOnce) {
    OpenGarage(0);
    EXPECT_TRUE(IsShown("WatchAdBuyButton:PRIMARY:RATE"));
    // The coins panel over the garage pays, and no purchase follows.
    game->Tap("ShopButton");
    game->Tap("GetCoinManager.GetCoinOne");
    game->EndAdvert(true);
    game->RunFrames(3);
    ASSERT_EQ(GameProperties::Instance().Coins(), 1000);
    // The state is kept in a local because FindButton gives a pointer into it, which has to stay
    // valid for the checks on rate.
    const Playtest::State state = game->ReadState();
    const Playtest::Button* rate = state.FindButton("BuyButton:PRIMARY:RATE");
    ASSERT_TRUE(rate);
    EXPECT_TRUE(rate->interactable);
    EXPECT_FALSE(IsShown("WatchAdBuyButton:PRIMARY:RATE"));
    // Damage still costs more than the balance.
    EXPECT_TRUE(IsShown("WatchAdBuyButton:PRIMARY:DAMAGE"));

    // 299 is too little for the rate step that 1000 could pay for, so the row has to go back to
    // its advert with no purchase to prompt it.
    GameProperties::Instance().SetCoins(299);
    game->RunFrames();
    EXPECT_FALSE(IsShown("BuyButton:PRIMARY:RATE"));
    EXPECT_TRUE(IsShown("WatchAdBuyButton:PRIMARY:RATE"));
}

TEST_F(Garage, AGunsValuesReadADashUntilThePlayerReachesItsLevelThoughItIsOffered) {
    struct Case {
        int level;
        TypeGun gun;
        std::string_view value, bar;
    };
    // BULLET is reached at level 6 and RAIL at level 36, so each has a case on either side of its
    // level: 5 and 35 read dashes, 6 and 36 read the starting value.
    for (const Case& shown : {Case{1, TypeGun::PRIMARY, "1", "1 / 100"}, Case{1, TypeGun::BULLET, "-", "-"},
                              Case{5, TypeGun::BULLET, "-", "-"}, Case{6, TypeGun::BULLET, "1", "1 / 100"},
                              Case{35, TypeGun::RAIL, "-", "-"}, Case{36, TypeGun::RAIL, "1", "1 / 100"}}) {
        SCOPED_TRACE(fmt::format("{} at level {}", NameOf(shown.gun), shown.level));
        ASSERT_TRUE(RunUntilButton("UpgradeButton"));
        // Set ahead of OpenGarage so that the rows are first shown for this level.
        game->Set("GAME_LEVEL", std::to_string(shown.level));
        OpenGarage(0);
        ShowGun(shown.gun);
        EXPECT_EQ(ValueTexts(shown.gun, DAMAGE), std::pair(std::string(shown.value), std::string(shown.bar)));
        // Offered all the same: the row's step can be had.
        const Object& screen = MenusManager::Find(ScreenNames::kGarage)->Owner();
        // With a balance of 0 the step on offer is the one paid by an advert.
        EXPECT_TRUE(screen.Find(fmt::format("WatchAdBuyButton:{}:DAMAGE", NameOf(shown.gun)))->IsActive());
        // OpenGarage needs the start menu, so a case ends by starting the game over.
        Restart();
    }
}

TEST_F(Garage, TheLevelStripCountsFromNothingAndTheBalanceIsWrittenInFull) {
    // The largest balance has to appear with all of its twenty digits, and 1'234'567 as 1234567,
    // not in a short form such as the gifts use.
    constexpr int kHighest = std::numeric_limits<int>::max();
    for (const auto& [level, coins] : {std::pair{1, std::uint64_t{10'000}}, std::pair{7, std::uint64_t{1'234'567}},
                                       std::pair{kHighest, std::numeric_limits<std::uint64_t>::max()}}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(RunUntilButton("UpgradeButton"));
        game->Set("GAME_LEVEL", std::to_string(level));
        OpenGarage(coins);
        game->RunFrames();
        // Fetched again in each round, because Restart starts the game over and a reference from
        // the round before could be stale.
        const auto& menu = *Scenes::GameScene::MenuImprovements::Instance();
        EXPECT_EQ(menu.textPreLevel->text, std::to_string(level - 1));
        EXPECT_EQ(menu.textNowLevel->text, std::to_string(level));
        // Widened before the addition, since level + 1 would overflow an int in the last case. The
        // strip has to read 2147483648 there.
        EXPECT_EQ(menu.textLastLevel->text, std::to_string(std::int64_t{level} + 1));
        EXPECT_EQ(menu.textCoins->text, std::to_string(coins));
        Restart();
    }
}

TEST_F(Garage, EachTabPressedAgainPutsItsRowsAwayAndTheGarageOpensOnTheGunsWhateverItWasLeftOn) {
    using Scenes::GameScene::MenuImprovements;
    // The taps made from the opening state, and which group of rows is open after them. Both flags
    // are false when the open tab was pressed again.
    struct Case {
        std::vector<std::string_view> taps;
        bool guns, ship;
    };
    constexpr std::string_view kGuns = "MenuImprovements.paodanBtnClick";
    constexpr std::string_view kShip = "MenuImprovements.coinBtnClick";
    OpenGarage(0);
    // One reference serves the whole test, including the trip to the battle and back, because
    // nothing here restarts the game.
    const MenuImprovements& menu = *MenuImprovements::Instance();
    // A press closes a tab that is already open and otherwise switches to it. So {kShip, kShip}
    // leaves nothing open, while {kShip, kGuns} goes straight to the guns, and {kGuns, kGuns}
    // closes the guns and opens them again.
    for (const Case& pressed : {Case{{}, true, false}, Case{{kGuns}, false, false}, Case{{kGuns, kGuns}, true, false},
                                Case{{kShip}, false, true}, Case{{kShip, kShip}, false, false},
                                Case{{kShip, kGuns}, true, false}, Case{{kGuns, kShip}, false, true}}) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(pressed.taps, ", ")));
        // Leaving by the daily tab and back brings the garage round to its opening state.
        game->Tap("MenuImprovements.qiandaoBtnClick");
        ASSERT_TRUE(RunUntilScreen(UI::DailyBonus::MenuDailyBonus::NAME));
        EXPECT_FALSE(menu.paodanGroup->IsActiveSelf());
        EXPECT_FALSE(menu.coinGroup->IsActiveSelf());
        EXPECT_TRUE(menu.qiandaoGameObject->IsActiveSelf());
        game->Tap("DailyBonusCloseButton");
        ASSERT_TRUE(RunUntilButton("PlayButton"));
        EXPECT_FALSE(menu.qiandaoGameObject->IsActiveSelf());

        for (const std::string_view tap : pressed.taps) game->Tap(tap);
        EXPECT_EQ(menu.paodanGroup->IsActiveSelf(), pressed.guns);
        EXPECT_EQ(menu.coinGroup->IsActiveSelf(), pressed.ship);
        // The lit tab has to agree with the open group, so its sprite is checked against the same
        // flag.
        EXPECT_EQ(menu.paodanImage->sprite == menu.active, pressed.guns);
        EXPECT_EQ(menu.coinImage->sprite == menu.active, pressed.ship);
    }

    // A finished level asks for the guns, which are what the garage shows anyway.
    game->Tap(kShip);
    // The last case left the ship's rows open, so the press just made put them away and neither
    // group is showing. That makes the guns found open below a real change.
    game->Tap("PlayButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
    // The flag is a request for one opening: the garage shows the guns and clears it.
    SdkManager::Instance()->isShowPaodan = true;
    game->Tap("UpgradeButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kGarage));
    EXPECT_TRUE(menu.paodanGroup->IsActiveSelf());
    EXPECT_FALSE(menu.coinGroup->IsActiveSelf());
    EXPECT_FALSE(SdkManager::Instance()->isShowPaodan);
}

TEST_F(Garage, OnlyTheGaragesShopButtonOpensTheCoinsPanelWhichPaysEachAdvertOnceAndLeavesTheMusicAlone) {
    ASSERT_TRUE(RunUntilButton("UpgradeButton"));
    // The start menu shows the balance, and nothing to press on it.
    const Object& startMenu = *GameManager::Instance()->menuGroup;
    EXPECT_FALSE(startMenu.GetInChildren<GetCoinManager>());
    const auto* balance = startMenu.GetInChildren<Scenes::GameScene::ProgressCoins>();
    ASSERT_TRUE(balance);
    EXPECT_FALSE(balance->Owner().GetInParents<UiButton>());

    OpenGarage(0);
    // Serves first to wait for the music, then to check that an advert does not stop it.
    const auto isLobbyPlaying = [this] { return std::ranges::count(game->Machine().audio->Playing(), "lobby") > 0; };
    ASSERT_TRUE(RunUntil(isLobbyPlaying));
    // The button has to be in view, because the pointer is used without a check. The text is
    // copied out before the snapshot goes away.
    const auto textOf = [this](std::string_view button) { return game->ReadState().FindButton(button)->text; };
    // Plays the channel's part by handing a reward message straight to the callback, with no
    // advert on screen. 1001 belongs to GetCoinOne and 1002 to GetCoinTen.
    const auto report = [](int videoId) {
        const VideoMessage reward{.videoType = "RewardAd", .videoId = videoId, .result = 1};
        SdkManager::Instance()->AndroidCallBackUnity(reward.ToJson());
    };
    game->Tap("ShopButton");
    game->Tap("GetCoinManager.GetCoinOne");
    ASSERT_TRUE(game->ReadState().advert);
    EXPECT_TRUE(isLobbyPlaying());
    // Closing the advert early pays nothing and leaves the panel open with its offer unchanged.
    game->Tap("Advert.Close");
    game->RunFrames();
    EXPECT_EQ(GameProperties::Instance().Coins(), 0);
    EXPECT_EQ(textOf("GetCoinManager.GetCoinOne"), "+1K");

    game->Tap("GetCoinManager.GetCoinTen");
    game->EndAdvert(true);
    game->RunFrames();
    EXPECT_EQ(GameProperties::Instance().Coins(), 10'000);
    EXPECT_FALSE(IsShown("GetCoinManager.GetCoinTen"));
    // The channel may tell of an advert again, and of the one closed before.
    report(1002);
    // 1002 has been paid already and 1001 was closed without a reward, so neither message may add
    // to the 10'000.
    report(1001);
    EXPECT_EQ(GameProperties::Instance().Coins(), 10'000);

    game->Tap("ShopButton");
    EXPECT_EQ(textOf("GetCoinManager.GetCoinTen"), "+10K");
    game->Tap("GetCoinManager.GetCoinOne");
    game->EndAdvert(true);
    game->RunFrames();
    // The balance stands at 10'000 + 1'000 by now; a repeat that paid again would make it 12'000.
    report(1001);
    EXPECT_EQ(GameProperties::Instance().Coins(), 11'000);
    EXPECT_TRUE(isLobbyPlaying());
}

TEST_F(Garage, ARowAtItsMostIsBoughtOnceMoreAndThenOnlyByAdvertWithoutEnd) {
    // A level that has reached the gun, whose row then tells its value.
    ASSERT_TRUE(RunUntilButton("UpgradeButton"));
    game->Set("GAME_LEVEL", "6");
    OpenGarage(1'000'000);
    // At level 6 the garage opens with the new gun's notice, which is closed before the rows are
    // used.
    ASSERT_TRUE(RunUntilButton("MenuExit.Exit"));
    game->Tap("MenuExit.Exit");
    // 10 is the top of the line bar, which starts at 1 / 10. The value is written directly, past
    // the purchase code, so the event is sent to tell the garage of it.
    Weapon(TypeGun::BULLET).Line = 10;
    EventManager::EmitEvent("GARAGE_BUY_CONTAINER_UPGRADE");
    game->Tap("BuyButton:BULLET:LINE");
    // The purchase goes one past the top and costs 80'000, the only coins this test spends, as the
    // final balance shows.
    EXPECT_EQ(Weapon(TypeGun::BULLET).Line.Value, 11);
    EXPECT_THAT(game->ReadState().texts, testing::Contains("11"));
    game->RunFrames();
    EXPECT_FALSE(IsShown("BuyButton:BULLET:LINE"));
    // The advert is asked for as the button stands: its title, its state and the music stay as they are.
    const Object& watch = *MenusManager::Find(ScreenNames::kGarage)->Owner().Find("WatchAdBuyButton:BULLET:LINE");
    const std::string title = watch.GetInChildren<Label>()->text;
    game->Tap("WatchAdBuyButton:BULLET:LINE");
    ASSERT_TRUE(game->ReadState().advert);
    EXPECT_EQ(watch.GetInChildren<Label>()->text, title);
    EXPECT_TRUE(watch.Get<UiButton>()->interactable);
    EXPECT_THAT(game->Machine().audio->Playing(), testing::Contains("lobby"));
    // An advert closed without its reward gives nothing, and the button can be pressed again.
    game->EndAdvert(false);
    ASSERT_TRUE(RunUntilButton("WatchAdBuyButton:BULLET:LINE"));
    EXPECT_EQ(Weapon(TypeGun::BULLET).Line.Value, 11);
    // Each rewarded advert adds one step and takes no coins: 11 becomes 12, then 13.
    for (int line : {12, 13}) {
        game->Tap("WatchAdBuyButton:BULLET:LINE");
        game->EndAdvert(true);
        game->RunFrames(3);
        EXPECT_EQ(Weapon(TypeGun::BULLET).Line.Value, line);
    }
    // The channel may tell of the last advert again: it has paid its step.
    const VideoMessage again{.videoType = "RewardAd", .videoId = WatchAdBuyButton::kAdvert, .result = 1};
    // The message carries the id of the row's own advert, but no advert is awaiting its reward, so
    // the value has to stay at 13.
    SdkManager::Instance()->AndroidCallBackUnity(again.ToJson());
    EXPECT_EQ(Weapon(TypeGun::BULLET).Line.Value, 13);
    EXPECT_EQ(GameProperties::Instance().Coins(), 1'000'000 - 80'000);
}

TEST_F(Garage, ADoublingWaitsForItsRestoreAndAStepBoughtMeanwhileIsKept) {
    OpenGarage(1000);
    game->Tap("MaxAdButton:PRIMARY:RATE");
    game->RunFrames(3);
    // The rate starts at 100 and is doubled to 200. A step bought meanwhile adds 2, and the
    // restore takes off the 100 that was lent, which leaves 102 and not the old 100.
    EXPECT_EQ(ShipProperties::Rate(), 200);
    // The rate is pending: neither its own doubling nor the coin rows', which double the same value, are offered.
    EXPECT_FALSE(IsShown("MaxAdButton:PRIMARY:RATE"));
    // A refusal is told by the return value and changes nothing; a second doubling would have made
    // the rate 400.
    EXPECT_FALSE(UpgradesManager::SetTemporaryUpgrade(TypeGun::PRIMARY, COINS));
    EXPECT_FALSE(UpgradesManager::SetTemporaryUpgrade(TypeGun::PRIMARY, RATE));
    EXPECT_EQ(ShipProperties::Rate(), 200);

    game->Tap("BuyButton:PRIMARY:RATE");
    EXPECT_EQ(ShipProperties::Rate(), 202);
    // Entering the battle does not end the doubling. The player's death, sent below, does.
    game->Tap("PlayButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
    EXPECT_EQ(ShipProperties::Rate(), 202);

    EventManager::EmitEvent(GameSceneEventType::BATTLE_PLAYER_DEATH);
    game->RunFrames();
    EXPECT_EQ(ShipProperties::Rate(), 102);
    // Zero means that no doubling is pending, so a new one is accepted. It is asked for through
    // COINS this time and still doubles the rate, from 102 to 204.
    EXPECT_EQ(Weapon(TypeGun::PRIMARY).TempRate.Value, 0);
    EXPECT_TRUE(UpgradesManager::SetTemporaryUpgrade(TypeGun::PRIMARY, COINS));
    EXPECT_EQ(ShipProperties::Rate(), 204);
}

TEST_F(Garage, ADoublingLeftByAnEndedRunIsUndoneAtTheNextStartAndAcidIsNeverDoubled) {
    OpenGarage(0);
    game->Tap("MaxAdButton:ROCKET:DAMAGE");
    game->RunFrames(3);
    EXPECT_EQ(Weapon(TypeGun::ROCKET).Damage.Value, 2);
    EXPECT_FALSE(IsShown("MaxAdButton:PRIMARY:ACID"));
    // ACID has no doubling at all, so the call throws, where a doubling that is merely pending
    // makes it return false.
    EXPECT_THROW(UpgradesManager::SetTemporaryUpgrade(TypeGun::ROCKET, ACID), std::out_of_range);

    // No battle ends this doubling. The run stops with it pending, and the next start has to take
    // the damage back from 2 to 1 and clear the pending amount.
    Restart();
    ASSERT_TRUE(RunUntilButton("UpgradeButton"));
    EXPECT_EQ(Weapon(TypeGun::ROCKET).Damage.Value, 1);
    EXPECT_EQ(Weapon(TypeGun::ROCKET).TempDamage.Value, 0);
}

TEST_F(Garage, CardsAndGuidesGainNothingHoweverOftenTheyAreShown) {
    OpenGarage(0);
    game->RunFrames();
    // Made before the listeners are counted, so that whatever the recorder registers is part of
    // the baseline.
    Testing::EventRecorder events;
    const std::size_t listeners = EventManager::ListenerCount();
    const int objects = game->ReadState().counts.objects;
    // Whatever a tab or a guide added on being shown, and did not remove, would pile up over the
    // rounds and raise one of the two counts.
    for (int round = 0; round < 3; ++round) {
        game->Tap("MenuImprovements.coinBtnClick");
        game->Tap("MenuImprovements.paodanBtnClick");
        game->Tap("BuyIconGuideButton:PRIMARY:DAMAGE");
        game->Tap("GuideGarageCloseNotificationButton");
    }
    EXPECT_EQ(EventManager::ListenerCount(), listeners);
    EXPECT_EQ(game->ReadState().counts.objects, objects);

    // The use button fits its gun once a press, whatever was shown before.
    ShowGun(TypeGun::BULLET);
    // Drops what the rounds and the move to BULLET recorded, so that the count covers this one
    // press.
    events.Take();
    game->Tap("IconButton.OnUse:BULLET");
    EXPECT_EQ(std::ranges::count(events.Take(), "GARAGE_WEAPON_AFTER_CHANGED"), 1);
    EXPECT_EQ(ShipProperties::Instance().Support_TypeGun(), TypeGun::BULLET);
    EXPECT_EQ(ShipProperties::Instance().TempSupport_TypeGun(), TypeGun::PRIMARY);
}

TEST_F(Garage, TheTwoPagersMoveTogetherAndEachMoveIsToldOnce) {
    OpenGarage(0);
    auto& garage = *Improvements::GarageManager::Instance();
    Testing::EventRecorder events;
    // Moving one pager has to carry the other along, yet tell of the change once, not once for
    // each pager. No frame is run before the checks, so the page and CurrentType have to change
    // within the call.
    garage.weaponsContainer->GoTo(3);
    EXPECT_THAT(Only(events.Take(), "GARAGE_WEAPON_"),
                ElementsAre("GARAGE_WEAPON_BEFORE_CHANGED", "GARAGE_WEAPON_AFTER_CHANGED"));
    EXPECT_EQ(garage.buttonsContainer->Page(), 3);
    EXPECT_EQ(garage.CurrentType, TypeGun::MORTIRA);

    // The current card opens its guide, which closes with its button; the next press opens it again.
    game->RunFrames(60);
    events.Take();
    game->Tap("IconButton:MORTIRA");
    game->Tap("GuideGarageCloseNotificationButton");
    game->Tap("IconButton:MORTIRA");
    // Every card's guide tells of a close.
    std::vector<std::string> guides = Only(events.Take(), "GARAGE_WEAPON_GUIDE");
    // std::unique joins only equal neighbours, so the run of closes becomes one entry while the
    // two BEGIN events on either side of it stay apart.
    guides.erase(std::unique(guides.begin(), guides.end()), guides.end());
    EXPECT_THAT(guides,
                ElementsAre("GARAGE_WEAPON_GUIDE_BEGIN", "GARAGE_WEAPON_GUIDE_END", "GARAGE_WEAPON_GUIDE_BEGIN"));
    // The close told by this tap stays in the recorder, but Only drops it for the shorter prefix
    // used below.
    game->Tap("GuideGarageCloseNotificationButton");

    // Asked for a gun from outside, the carousel tells the guides but stays.
    EventManager::EmitEvent("GARAGE_WEAPON_CHOOSE", TypeGun::BULLET);
    EXPECT_THAT(Only(events.Take(), "GARAGE_WEAPON_"), ElementsAre("GARAGE_WEAPON_CHOOSE", "GARAGE_WEAPON_CHANGED"));
    EXPECT_EQ(garage.CurrentType, TypeGun::MORTIRA);
}

TEST_F(Garage, AGunOutOfReachShowsItsLevelAndIsLentForOneBattleForAnAdvert) {
    OpenGarage(0);
    ShowGun(TypeGun::BULLET);
    // BULLET is fitted first, so that the loan has a gun other than PRIMARY to give back.
    game->Tap("IconButton.OnUse:BULLET");
    // From here on a gun is offered by its Enabled rule, which TESLA does not meet below level 21.
    SupportProperties::Instance().offerRule = &SupportProperties::Weapon::Enabled;
    // The rows read the rule as they are shown.
    game->Tap("MenuImprovements.coinBtnClick");
    game->Tap("MenuImprovements.paodanBtnClick");
    ShowGun(TypeGun::TESLA);
    const Playtest::State state = game->ReadState();
    EXPECT_THAT(state.texts, testing::Contains("Level 21"));
    EXPECT_THAT(state.texts, testing::Contains("-"));
    EXPECT_FALSE(IsShown("IconButton.OnUse:TESLA"));
    ASSERT_TRUE(RunUntilButton("TryButton:TESLA"));

    game->Tap("TryButton:TESLA");
    game->EndAdvert(true);
    game->RunFrames(3);
    // The lent gun takes the place of the fitted one, which is set aside: 3 is TESLA and 0 is
    // BULLET.
    EXPECT_EQ(ShipProperties::Instance().Support_Gun.Value, 3);
    EXPECT_EQ(ShipProperties::Instance().TempSupport_Gun.Value, 0);
    EXPECT_EQ(GameProperties::Instance().WeaponTries.Value, 1);

    game->Tap("PlayButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
    // The death ends the loan. BULLET's 0 goes back into place, and -1 says that no gun is set
    // aside any more.
    EventManager::EmitEvent(GameSceneEventType::BATTLE_PLAYER_DEATH);
    game->RunFrames();
    EXPECT_EQ(ShipProperties::Instance().Support_Gun.Value, 0);
    EXPECT_EQ(ShipProperties::Instance().TempSupport_Gun.Value, -1);
}

TEST_F(Garage, ARowShowsItsNameIconAndHowFarItsBarHasComeAndAGunGuideItsGun) {
    OpenGarage(3000);
    const auto texts = [this] { return game->ReadState().texts; };
    // A bar reads the value against its top: 1 / 100 for the damage, 100 / 3500 for the rate and 1
    // / 10 for the line.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Damage", "1 / 100", "100 / 3500", "1 / 10"}));
    Object& screen = MenusManager::Find(ScreenNames::kGarage)->Owner();
    EXPECT_EQ(screen.Find("BuyIconGuideButton:PRIMARY:LINE")->Require<UiImage>().sprite,
              UpgradesManager::Instance()->IconSprites[LINE]);
    game->Tap("BuyButton:PRIMARY:DAMAGE");
    EXPECT_THAT(texts(), testing::Contains("2 / 100"));

    // A gun that the garage does not offer keeps its bar's figure out of view.
    SupportProperties::Instance().offerRule = &SupportProperties::Weapon::Enabled;
    game->Tap("MenuImprovements.coinBtnClick");
    game->Tap("MenuImprovements.paodanBtnClick");
    ShowGun(TypeGun::TESLA);
    EXPECT_THAT(texts(), testing::Not(testing::Contains("1 / 10")));
    // Puts every gun back on offer before RAIL, which is far above this level, is shown.
    SupportProperties::Instance().offerRule = [](const SupportProperties::Weapon&) { return true; };

    ShowGun(TypeGun::RAIL);
    game->Tap("IconButton:RAIL");
    EXPECT_THAT(texts(), testing::Contains(std::string(Strings::T("ui.weapons.guides.RAIL.title"))));

    BuyData row;
    // Set has to carry over both the gun and the upgrade, since the event's name is made of the
    // two.
    row.Set(BuyData(TypeGun::RAIL, ACID));
    EXPECT_EQ(row.PurchaseEvent(), "BUY_UPGRADE_BY_RAIL_ACID");
}

TEST_F(Garage, TheNewGunsNoticeCanBeLeftForLater) {
    ASSERT_TRUE(RunUntilButton("UpgradeButton"));
    // Level 6 brings BULLET within reach, and with it the notice that MenuExit.Exit closes.
    game->Set("GAME_LEVEL", "6");
    OpenGarage(0);
    ASSERT_TRUE(RunUntilButton("MenuExit.Exit"));
    game->Tap("MenuExit.Exit");
    EXPECT_FALSE(IsShown("NewWeaponGuideButton"));
    // Putting the notice off must not move the carousel to the new gun.
    EXPECT_EQ(Improvements::GarageManager::Instance()->CurrentType, TypeGun::PRIMARY);
}

/// What can be dimmed in the garage and is in view, split into the bright and the dimmed.
std::pair<std::vector<std::string>, std::vector<std::string>> Brightness(const Object& parent) {
    std::pair<std::vector<std::string>, std::vector<std::string>> found;
    for (const Object* child : parent.Children()) {
        // An inactive child is passed over together with everything below it.
        if (!child->IsActive()) continue;
        // A child can be dimmed if it has a direct child named Dim. IsActiveSelf is asked of that
        // one, because a Dim that is switched off is what marks its parent as bright.
        const auto dim = std::ranges::find(child->Children(), "Dim", &Object::name);
        if (dim != child->Children().end())
            ((*dim)->IsActiveSelf() ? found.second : found.first).push_back(child->name);
        // The search goes on below such a child too, and below those without a Dim, which are not
        // listed themselves. A parent comes before its descendants in either list.
        auto [bright, dimmed] = Brightness(*child);
        found.first.insert(found.first.end(), bright.begin(), bright.end());
        found.second.insert(found.second.end(), dimmed.begin(), dimmed.end());
    }
    return found;
}

TEST_F(Garage, TheGaragesGuideLightsOnlyTheRowItPointsAtAndWalksThroughWhatThePlayerCanAfford) {
    ASSERT_TRUE(RunUntilButton("UpgradeButton"));
    // With the first three steps marked as done before the garage opens, the guide takes up the
    // fourth, which is the garage's own.
    for (const char* step : {"GUIDES_STEP_1_FINISHED", "GUIDES_STEP_2_FINISHED", "GUIDES_STEP_3_FINISHED"})
        game->Set(step, "true");
    OpenGarage(5000);
    const Object& screen = MenusManager::Find(ScreenNames::kGarage)->Owner();
    // A button that is not there counts as not pulsing.
    const auto pulsing = [&](std::string_view button) {
        Object* found = screen.Find(button);
        return found && found->Require<StateAnimator>().CurrentState() == "Pulse";
    };
    EXPECT_FALSE(IsShown("Improvements.BackButton"));
    EXPECT_FALSE(IsShown("PlayButton"));
    // 5000 coins pay for the whole walk: the damage step takes 3000, and the other two fit into
    // the 2000 left.
    for (const TypeUpgrade step : {DAMAGE, RATE, COINS}) {
        const std::string buy = fmt::format("BuyButton:PRIMARY:{}", NameOf(step));
        SCOPED_TRACE(buy);
        // The row that the step points at stands out of the dim; its button keeps its usual look.
        EXPECT_FALSE(pulsing(buy));
        const auto [bright, dimmed] = Brightness(screen);
        // The match is exact, so a second bright row or card would fail it.
        EXPECT_THAT(bright, ElementsAre(fmt::format("Row:PRIMARY:{}", NameOf(step))));
        // The other rows and the cards, on every page, and the way to play.
        const std::vector<std::string> elsewhere =
            step == COINS
                ? std::vector<std::string>{"Row:PRIMARY:OFF_COINS", "PlayButton"}
                : std::vector<std::string>{"IconButton:PRIMARY", "Row:PRIMARY:LINE", "Row:RAIL:DAMAGE", "PlayButton"};
        // PlayButton is active but dimmed, which is why it is expected here although IsShown did
        // not find it. Other dimmed things are allowed, and COINS has a list of its own because
        // its row has other neighbours.
        EXPECT_THAT(dimmed, testing::IsSupersetOf(elsewhere));
        game->Tap(buy);
        game->RunFrames();
        EXPECT_FALSE(pulsing(buy));
    }
    // Buying the last of the three finishes the step, gives both ways out of the garage back and
    // leaves no Dim active.
    EXPECT_TRUE(GameProperties::Instance().Guides.Step4Finished());
    EXPECT_TRUE(IsShown("Improvements.BackButton"));
    EXPECT_TRUE(IsShown("PlayButton"));
    EXPECT_THAT(Brightness(screen).second, testing::IsEmpty());
}

} // namespace
} // namespace Shardvane
