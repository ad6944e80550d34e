/*
 * Builds the screens that close a battle, in a plain and a boss version of victory and defeat, and
 * the one for offline earnings. One template serves both versions of a screen: it creates the menu
 * component it is given, and overloaded helpers chosen by that menu's type add what differs. The
 * helpers hand the pieces they build to the components as handles, so that game code can show,
 * hide or fill them later. Names of objects and parts matter, since pieces are also looked up by
 * them.
 */
#include "content/screens/end_screens.h"

#include "game/data/vocabulary.h"
#include "game/meta/coins/coin_texts.h"
#include "game/meta/defeat/menu_defeat.h"
#include "game/meta/defeat/recovery.h"
#include "game/meta/defeat/restart_buttons.h"
#include "game/meta/rewards/bonus_coins.h"
#include "game/meta/rewards/rewarded_advert.h"
#include "game/meta/victory/menu_offline.h"
#include "game/meta/victory/menu_victory.h"

namespace Shardvane::Content {
namespace {

using namespace Defeat;
using namespace Offline;
using namespace Victory;

constexpr float kPictureSize = 300;
/// The panels that change their length hang from here, so that what stays does not move.
constexpr Vec2 kPanelPlace{0, 300};

// Takes the base menu type, so a boss's defeat menu gets the same offer; this is why
// MenuBossDefeat must derive from MenuDefeat.
void AddContinueOffer(Object& panel, MenuDefeat& menu) {
    const Element offer = Column(panel, Theme::kSmallGap).Width(kFill);
    menu.continueGroup = offer;
    Divider(offer);
    Body(offer, Translated("ui.defeat.offer"));

    const Element row = Row(offer).Width(kFill);
    const Element countdown = Countdown(row, Theme::kGold);
    // "Fill" and "Seconds" are the names that Countdown gives its parts; renaming them there
    // breaks this lookup.
    menu.continueImage = countdown.Child("Fill");
    menu.continueSeconds = countdown.Child("Seconds");
    // A group lays its children over each other, so the advert button and the coin button share
    // one place beside the countdown, and the component holds handles to both.
    const Element buttons = Group(row).Flex(1).Height(136);
    auto& recovery = buttons.Add<RecoveryButtonComponent>();

    const Element advert = AdvertButton(buttons, "ContinueButton:ADS", Translated("ui.defeat.continue"))
                               .Width(kFill)
                               .Pulsing()
                               .With<RewardedAdvert>();
    const Element coins = CoinButton(buttons, "ContinueButton:COINS").Width(kFill).Pulsing().With<RewardedAdvert>();
    recovery._adsButton = advert;
    recovery._coinsButton = coins;
    // The same button is handed over twice: above as the thing to show, and here for the text on
    // it, which is built empty.
    recovery._recoverByCoinsText = coins;
    for (const Element& button : {advert, coins}) {
        auto& click = button.Add<ContinueButton>();
        click.component = recovery;
        // Read from the finished button, so each keeps the skin it was made with as its enabled
        // look, while both share one disabled skin.
        click._enabledSprite = button.Part<UiImage>().sprite;
        click._disabledSprite = Sprite::Require("Image/Kit/button_disabled");
    }
}

// The menu is unused and serves only to select this overload. A boss's menu matches the other one
// more closely, so it never lands here.
void AddRestartButtons(Object& panel, MenuDefeat& /*menu*/) {
    PrimaryButton(panel, "RestartButton", Translated("ui.defeat.restart"), "restart")
        .Width(kFill)
        .With<RestartButton>();
    QuietButton(panel, "RestartBackButton", Translated("ui.defeat.easier"), "back")
        .Width(kFill)
        .With<RestartBackButton>();
}

/// A boss's defeat screen offers one way back, by the deaths of the battle: the level before, then the boss again.
void AddRestartButtons(Object& panel, MenuBossDefeat& menu) {
    // Both ways back are built, each in a named column of its own, and the menu holds the two
    // columns so that it can choose between them.
    const Element first = Column(panel, Theme::kSmallGap).Width(kFill).Named("FirstDeathPanel");
    Body(first, Translated("ui.boss_defeat.first")).TextAligned(TextAlign::Centre);
    const Element back = PrimaryButton(first, "FirstRestartButton", {}, "back").Width(kFill);
    // The button is made without words, and its label goes to the component that sets them.
    back.Add<FirstRestartButton>().title = back.Part<Label>();
    menu.firstDeathPanel = first;

    const Element second = Column(panel, Theme::kSmallGap).Width(kFill).Named("SecondDeathPanel");
    Body(second, Translated("ui.boss_defeat.second")).TextAligned(TextAlign::Centre);
    PrimaryButton(second, "SecondRestartButton", Translated("ui.boss_defeat.buttons.again"), "restart")
        .Width(kFill)
        .With<SecondRestartButton>();
    menu.secondDeathPanel = second;
}

// `Menu` decides which AddRestartButtons is called; the title, the picture and the offer are the
// same for both.
template <class Menu>
Handle<BaseMenu> AddDefeatScreen(Object& canvas, std::string name) {
    const Element screen = Screen(canvas, std::move(name));
    auto& menu = screen.Add<Menu>();
    menu.baseBg = screen;

    // The offer comes last, so that nothing moves under the player's finger when it ends.
    const Element panel = Panel(screen, Translated("ui.defeat.title"), Theme::kRed).At(Anchor::kTop, kPanelPlace);
    Showcase(panel, "Image/Rewards/wreck", Theme::kRed, kPictureSize);
    AddRestartButtons(panel, menu);
    AddContinueOffer(panel, menu);
    return menu;
}

void AddVictoryCoins(Object& panel) {
    Caption(panel, Translated("ui.victory.earned"));
    const Element box = Card(panel, "card_gold").Height(168);
    auto& stats = box.Add<VictoryStatsContainer>();
    // 0.8 of the huge size of 120 gives 96, which fits the card's height of 168.
    CoinAmount(box, Theme::kHugeSize * 0.8f).With<EarnedCoins>();
    // Takes up the free width, so the earned coins stay at the left and the doubling pieces are
    // pushed to the right.
    Spacer(box);

    const Element doubled = Row(box, Theme::kSmallGap).Named("X2Coins").Animated();
    Heading(doubled, "+").TextColor(Theme::kGoldText);
    auto& paid = doubled.Add<VictoryCoinsX2Container>();
    paid.coinsText = CoinAmount(doubled);
    // The stats component holds both the doubled amount and the button that earns it, so it can
    // show either one in the row.
    stats.x2CoinsContainer = doubled;
    stats.x2Button = AdvertButton(box, "VictoryCoinsX2Button", Translated("ui.buttons.x2_get"))
                         .With<RewardedAdvert>()
                         .With<VictoryCoinsX2Button>();
}

// An ordinary victory has no gun to show. This empty overload lets AddVictoryScreen make the same
// call for both menus.
void AddNewWeapon(Object& /*panel*/, MenuVictory& /*menu*/) {}

/// After a boss: the gun that the garage now offers, in a box of its own.
void AddNewWeapon(Object& panel, MenuBossVictory& /*menu*/) {
    constexpr float kGunSize = 200;
    const Element box = Card(panel).Width(kFill).Named("NewWeaponContainer").Animated();
    // The component that governs the box's visibility sits on the panel and not on the box, so it
    // stays active while the box is hidden.
    panel.Add<VictoryBoss::NewWeaponContainerVisibility>().container = box;
    auto& container = box.Add<VictoryBoss::NewWeaponContainer>();
    const Element pictures = Group(box, "Guns").Size(kGunSize, kGunSize);
    for (const TypeGun gun : kValuesOf<TypeGun>) {
        // The primary gun gets no picture, so a place in `_images` counts the guns without it and
        // need not equal the gun's enum value.
        if (gun == TypeGun::PRIMARY) continue;
        // The pictures lie on top of each other in the group, all in one size, so the box keeps
        // its shape whichever is shown.
        container._images.emplace_back(
            Picture(pictures, fmt::format("Image/Weapons/{}", NameOf(gun))).Size(kGunSize, kGunSize).Part<UiImage>());
    }
    Body(box, Translated("ui.boss_victory.new_weapon")).Flex(1);
}

/// The one-time gift, shown while it applies.
void AddBonusCoins(Object& panel) {
    // The component sits on the outer column and gets the caption and the card separately, so it
    // can hide both and stay active itself.
    const Element box = Column(panel, Theme::kSmallGap).Named("BonusCoins").Width(kFill);
    auto& bonus = box.Add<BonusCoins>();
    bonus.title = Caption(box, Translated("ui.victory.gift"));
    const Element gift = Card(box, "card_gold").Align(Anchor::kCentre).Animated();
    bonus.container = gift;
    Icon(gift, "gift").Tint(Theme::kGoldText);
    Heading(gift, "+").TextColor(Theme::kGoldText);
    bonus.text = CoinAmount(gift);
}

// `Menu` must derive from MenuVictory, since the buttons below connect to that class's methods;
// its exact type selects the AddNewWeapon overload.
template <class Menu>
Handle<BaseMenu> AddVictoryScreen(Object& canvas, std::string name) {
    const Element screen = Screen(canvas, std::move(name));
    auto& menu = screen.Add<Menu>();

    const Element panel = Panel(screen, Translated("ui.victory.title"), Theme::kGold).At(Anchor::kTop, kPanelPlace);
    Showcase(panel, "Image/Rewards/trophy", Theme::kGold, kPictureSize);
    AddVictoryCoins(panel);
    AddNewWeapon(panel, menu);
    AddBonusCoins(panel);

    const Element collect = Column(panel).Width(kFill).EasesIn();
    // All three buttons lie in this column, so switching `getCoin` shows or hides them together,
    // while `thirdGetCoin` and `_nextLevelButton` reach two of them singly.
    menu.getCoin = collect;
    PrimaryButton(collect, "MenuVictory.GetCoinClick", Translated("ui.victory.collect"), "check")
        .Width(kFill)
        .Part<UiButton>()
        .clicked.Connect(menu, &MenuVictory::GetCoinClick);
    const Element triple = AdvertButton(collect, "MenuVictory.ThridGetCoinClick", Translated("ui.victory.collect_x3"))
                               .Width(kFill)
                               .With<RewardedAdvert>();
    triple.Part<UiButton>().clicked.Connect(menu, &MenuVictory::ThridGetCoinClick);
    menu.thirdGetCoin = triple;
    menu._nextLevelButton = QuietButton(collect, "NextLevelButton", Translated("ui.victory.next"), "next")
                                .Width(kFill)
                                .With<NextLevelButton>();
    return menu;
}

Handle<BaseMenu> AddOfflineScreen(Object& canvas) {
    const Element screen = Screen(canvas, "Offline");
    auto& menu = screen.Add<MenuOffline>();

    const Element panel = Panel(screen, Translated("ui.offline.title"), Theme::kGold);
    Showcase(panel, "Image/Rewards/moon", Theme::kCyan, kPictureSize);
    Body(panel, Translated("ui.offline.text")).TextAligned(TextAlign::Centre);
    // The amount is built without a number; the menu keeps the handle to write it in.
    menu._textCoins = CoinAmount(Card(panel, "card_gold").Align(Anchor::kCentre), Theme::kHugeSize * 0.8f);
    PrimaryButton(panel, "GetButton", Translated("ui.offline.collect"), "check").Width(kFill).With<GetButton>();
    AdvertButton(panel, "GetX2Button", Translated("ui.offline.collect_x2"))
        .Width(kFill)
        .With<RewardedAdvert>()
        .With<GetX2Button>();
    return menu;
}

} // namespace

// The entries are built from left to right, so the list's order is also the order in which the
// screens are stacked on the canvas. AddScreens copies the whole list into the menus manager.
std::vector<Handle<BaseMenu>> AddEndScreens(Object& canvas) {
    return {
        AddVictoryScreen<MenuVictory>(canvas, "Victory"),
        AddDefeatScreen<MenuDefeat>(canvas, "Defeat"),
        AddVictoryScreen<MenuBossVictory>(canvas, "BossVictory"),
        AddDefeatScreen<MenuBossDefeat>(canvas, "BossDefeat"),
        AddOfflineScreen(canvas),
    };
}

} // namespace Shardvane::Content
