/*
 * Builds the coin shop and the daily bonus screen, and returns the menu component of each. Both
 * work alike: components are put on the parts that have to react and are then linked through
 * fields, so a part must be built before anything that refers to it. The bonus screen also carries
 * a small component that keeps the garage visible behind it.
 */
#include "content/screens/shop.h"

#include "framework/ui/menus_manager.h"
#include "game/data/screen_names.h"
#include "game/meta/daily/menu_daily_bonus.h"
#include "game/meta/rewards/rewarded_advert.h"
#include "game/meta/shop/menu_iap.h"

namespace Shardvane::Content {
namespace {

using namespace UI::DailyBonus;

constexpr float kTileGap = Theme::kSmallGap;
// Compared with a day's value, which counts from 0: values 0 to 3 fill the first row, and 4 starts
// the second, which takes the other three of the seven days.
constexpr int kTilesInFirstRow = 4;

/// Keeps the screen that opened this one in view under its dim, as the garage under the bonus of its Daily tab, where
/// the start menu would show through otherwise. It hides that screen again when this one closes, so that going back
/// opens it afresh, as any screen is opened.
class KeepsOpenerInView final : public Component {
public:
    explicit KeepsOpenerInView(std::string_view opener) : _opener(opener) {}

private:
    void OnEnable() override {
        const auto& menus = *MenusManager::Instance();
        // Opened from anywhere else, the screen leaves _shown empty, and OnDisable then hides
        // nothing.
        if (menus.PreviousType != _opener) return;
        _shown = MenusManager::Find(_opener);
        if (_shown) _shown->Owner().SetActive(true);
    }

    void OnDisable() override {
        if (_shown) _shown->Owner().SetActive(false);
        // Without this, a later opening from another screen would return early from OnEnable with
        // the old handle still set, and closing would hide the opener's screen although it was not
        // shown here.
        _shown = {};
    }

    // Only a view: the text it points to must outlive this component.
    std::string_view _opener;
    Handle<BaseMenu> _shown;
};

void AddDay(Object& row, MenuDailyBonus& menu, TypeDailyBonusDay day) {
    const auto index = static_cast<std::size_t>(day);
    const Element tile = Tile(row).Named(fmt::format("Tile:{}", NameOf(day))).Width(186).Align(Anchor::kCentre);
    auto& data = tile.Add<DailyBonusData>();
    data.day = day;
    // The day's value is its place in the menu's list, so the caller has to skip NONE, which has
    // no tile.
    menu.datas[index] = data;
    const Element name = Caption(tile).TextColor(Theme::kSoftText);
    auto& dayText = name.Add<DailyBonusDayText>();
    dayText.data = data;
    dayText.day = name;
    // The last day shows a gift: with seven entries, index 6 gives 6 + 1 == 7. The others show a
    // coin.
    Icon(tile, index + 1 == menu.datas.size() ? "gift" : "coin", 80)
        .Tint(index + 1 == menu.datas.size() ? Theme::kGoldText : Theme::kText);
    Heading(tile).TextSize(Theme::kBodySize).TextColor(Theme::kGoldText).Add<DailyBonusReward>().data = data;

    Plate(tile, "border_use").Named("TODAY_Container").Hidden();
    const Element done =
        Group(tile, "DONE_Container").Cover().With<UiImage>(Sprite(), Theme::kInk.WithAlpha(0.6f)).Hidden();
    // A child of the cover, so it appears and vanishes with it.
    Icon(done, "check", 96).Tint(Theme::kGreenText);
}

} // namespace

Handle<BaseMenu> AddShop(Object& canvas) {
    const Element screen = Screen(canvas, "Shop");
    auto& menu = screen.Add<MenuIAP>();
    const Element panel = Panel(screen, Translated("ui.iap.title"), Theme::kGold);
    CloseButton(panel, "IAP.ExitButton").Add<IAP::ExitButton>();
    menu._coins = Body(panel).TextAligned(TextAlign::Centre);

    const Element pack = Column(panel, Theme::kSmallGap).Width(kFill).Align(Anchor::kCentre).Animated();
    pack.Add<IapCoinsContainer>();
    Showcase(pack, "Image/Rewards/coins_large", Theme::kGold, 300);
    const Element amount = CoinAmount(Card(pack, "card_gold").Align(Anchor::kCentre), Theme::kHugeSize * 0.8f);
    auto& coins = amount.Add<IAPCoins>();
    coins.coins = amount;

    const Element advert = AdvertButton(panel, "IAPWatchAdBuyButton", Translated("ui.upgrades.coins.ad.title"))
                               .Width(kFill)
                               .With<RewardedAdvert>();
    auto& button = advert.Add<IAPWatchAdBuyButton>();
    button._buttonText = advert;
    // The button gets the very component that sits on the pack's amount, so both work from one
    // IAPCoins.
    button.Coins = coins;

    const Element wait = Row(panel, Theme::kSmallGap).Align(Anchor::kCentre);
    Icon(wait, "clock", 56).Tint(Theme::kSoftText);
    Heading(wait).TextColor(Theme::kSoftText).Add<IapAdvertTimerComponent>().button = advert.Part<UiButton>();
    return menu;
}

Handle<BaseMenu> AddDailyBonus(Object& canvas) {
    const Element screen = Screen(canvas, "DailyBonus");
    auto& menu = screen.Add<MenuDailyBonus>();
    screen.Add<KeepsOpenerInView>(ScreenNames::kGarage);
    const Element panel = Panel(screen, Translated("ui.daily_bonus.title"), Theme::kGold);
    CloseButton(panel, "DailyBonusCloseButton").Add<DailyBonusCloseButton>();

    const Element days = Column(panel, kTileGap).Width(kFill).Align(Anchor::kCentre);
    Element row = Row(days, kTileGap);
    for (const TypeDailyBonusDay day : kValuesOf<TypeDailyBonusDay>) {
        if (day == TypeDailyBonusDay::NONE) continue;
        if (static_cast<int>(day) == kTilesInFirstRow) row = Row(days, kTileGap);
        AddDay(row, menu, day);
    }

    const Element description = Body(panel).TextAligned(TextAlign::Centre);
    auto& descriptionText = description.Add<DailyBonusDescriptionText>();
    descriptionText.text = description;
    menu.description = descriptionText;
    const Element claim =
        PrimaryButton(panel, "DailyBonusClaimButton", Translated("ui.daily_bonus.claim"), "check").Width(kFill);
    // With returns the element, so Part is needed to reach the component just added; the menu's
    // field is set from the component here.
    menu.button = claim.With<DailyBonusClaimButton>().Part<DailyBonusClaimButton>();
    const Element triple = AdvertButton(panel, "DailyBonusClaimButtonThird", Translated("ui.daily_bonus.claim_x3"))
                               .Width(kFill)
                               .With<RewardedAdvert>();
    menu.buttonThird = triple.With<DailyBonusClaimButtonThird>().Part<DailyBonusClaimButtonThird>();
    return menu;
}

} // namespace Shardvane::Content
