/*
 * Builds the garage screen: a strip with the level and the balance, the guns' pictures, the tabs,
 * a page of upgrade rows for each gun and one for the ship, and the notices that open over them.
 * The helpers add the objects and hand them to the components that run them, chiefly
 * MenuImprovements, GarageManager and Step4Guide. AddGarage calls them in a fixed order, because
 * the later ones write into the menu, the coins panel and the guide made by the earlier ones.
 * Buttons and dims needed again are found by name, so a name given in one helper must match the
 * lookup in another. AddGarageAssets registers the tables of sprites, sizes and colours apart from
 * the screen.
 */
#include "content/screens/garage.h"

#include "content/screens/coins_panel.h"
#include "engine/core/resources.h"
#include "game/data/crystal_resources_data_manager.h"
#include "game/meta/coins/coin_texts.h"
#include "game/meta/coins/get_coin_manager.h"
#include "game/meta/garage/guides.h"
#include "game/meta/garage/guns/weapons.h"
#include "game/meta/garage/menu_improvements.h"
#include "game/meta/garage/upgrades/buy_buttons.h"
#include "game/meta/garage/upgrades/upgrades_manager.h"
#include "game/meta/rewards/rewarded_advert.h"

namespace Shardvane::Content {
namespace {

using namespace Improvements;
using enum TypeUpgrade;

constexpr float kPictureHeight = 380;
constexpr float kRowHeight = 148;
// Icons that are buttons take the touch size, so that the picture is as large as the area to
// press.
constexpr float kRowIcon = Theme::kTouchSize;
constexpr float kPriceWidth = 300;
constexpr float kCardIcon = 150;
constexpr float kBarHeight = 30;

/// The rows of each gun, and of the ship, top to bottom.
constexpr std::array kWeaponRows{DAMAGE, RATE, LINE, ACID};
// The ship's rows are built with TypeGun::PRIMARY, since AddRow wants a gun. These upgrades must
// therefore stay out of kWeaponRows, or the primary gun's page would hold rows and buttons of the
// same names.
constexpr std::array kShipRows{COINS, OFF_COINS};

// Joins the three parts with colons, which gives each kind of button its own name in each row.
// AddCarousels and AddShipPage call this again with the same arguments to find the buttons they
// hand to the guide, so the format may change only here.
std::string ButtonName(std::string_view kind, TypeGun type, TypeUpgrade upgrade) {
    return fmt::format("{}:{}:{}", kind, NameOf(type), NameOf(upgrade));
}

// A scrim that covers its parent, takes the presses meant for what lies below and starts hidden.
// Callers add it after the parent's other content, since later children are drawn over earlier
// ones, and put it in the guide's guideBackgrounds. AddCarousels and AddShipPage look it up by the
// name "Dim".
Element Dim(Object& parent) {
    return Group(parent, "Dim").Cover().With<UiImage>(Sprite(), Theme::kScrim).Blocking().Hidden();
}

/// While its object is shown, its own picture takes the place of another: the ship's over the guns' while the Ship tab
/// is open.
class ShowsInPlaceOf final : public Component {
public:
    // Mine is the picture shown along with this component's object, and other the one that gives
    // way to it.
    ShowsInPlaceOf(Object& mine, Object& other) : _mine(mine), _other(other) {}

private:
    // Tied to enabling rather than to a tab's press, so the pictures follow the page whichever way
    // it is shown or hidden: by a tab or by the guide's reveal.
    void OnEnable() override { Swap(true); }
    void OnDisable() override { Swap(false); }

    void Swap(bool shown) const {
        // Each handle is tested by itself, so if one picture is already gone, the other is still
        // switched.
        if (_other) _other->SetActive(!shown);
        if (_mine) _mine->SetActive(shown);
    }

    // Handles and not references, because this component does not own the pictures and may outlive
    // them.
    Handle<Object> _mine, _other;
};

/// The controls that buy a step: by coins or by advert in one place, and the doubling beside them.
void AddBuyControls(Object& row, TypeGun type, TypeUpgrade upgrade) {
    // Holds the row's buy buttons together. It is filled as they are made, and maxAdButton is set
    // only in rows that get the doubling.
    auto& container = row.Add<BuyButtonContainer>();
    // Both buy buttons are put in this one group and fill its width, so they take the same place
    // and the row keeps its layout whichever is shown.
    const Element slot = Group(row, "Price").Size(kPriceWidth, Theme::kTouchSize + 16);

    const Element coins = CoinButton(slot, ButtonName("BuyButton", type, upgrade)).Width(kFill);
    // The least width is set to that of the slot as well, so that a short price does not make the
    // button narrower than the advert button in the same place.
    coins.Part<Widget>().minSize.x = kPriceWidth;
    coins.Add<BuyButton>().coinImage = coins.Child("Icon");
    container.coinsButton = coins;

    const Element advert =
        AdvertButton(slot, ButtonName("WatchAdBuyButton", type, upgrade), Translated("ui.upgrades.ad.step"))
            .Width(kFill)
            .With<WatchAdBuyButton>();
    advert.Part<Widget>().minSize.x = kPriceWidth;
    container.watchAdButton = advert;

    // The ship's two upgrades are left out by name, whatever CanDouble says of them. For these,
    // and for upgrades that cannot double, the row ends with the slot and maxAdButton keeps its
    // initial value.
    if (!UpgradesManager::CanDouble(upgrade) || upgrade == COINS || upgrade == OFF_COINS) return;
    const Element doubling = TextButton(row, ButtonName("MaxAdButton", type, upgrade), "button_violet",
                                        Translated("ui.upgrades.max.ad.title"))
                                 .With<MaxAdButton>();
    doubling.Part<Widget>().minSize.x = Theme::kTouchSize + 20;
    doubling.Padding({16, 0, 16, 10});
    container.maxAdButton = doubling;
}

/// One upgrade row: its icon, which explains it, its name, value and bar, and the ways to buy a step. Its dim is one of
/// the guide's.
Element AddRow(Object& parent, TypeGun type, TypeUpgrade upgrade, Step4Guide& guide) {
    const Element row = Card(parent).Named(fmt::format("Row:{}:{}", NameOf(type), NameOf(upgrade))).Height(kRowHeight);
    // The components added to the row below are not told which gun or upgrade they serve. BuyData
    // on the row's own object carries both, so a row without it would have nothing to tell its
    // parts apart but their names.
    row.Add<BuyData>(type, upgrade);
    row.Padding(Insets::Sides(20, 12)).Spacing(Theme::kSmallGap * 2);

    // The picture has no image yet. The same object is both the button that opens the explanation
    // and the target that BuyUpgradeIcon fills.
    const Element icon =
        AsButton(Picture(row, "").Size(kRowIcon, kRowIcon), ButtonName("BuyIconGuideButton", type, upgrade));
    icon.Add<BuyIconGuideButton>();
    icon.Add<BuyUpgradeIcon>().image = icon;

    // Takes the width left between the icon and the buy controls, which have sizes of their own.
    const Element about = Column(row, 6).Flex(1).Align(Anchor::kLeft);
    const Element name = Caption(about).TextColor(Theme::kSoftText);
    name.Add<BuyUpgradeDescription>().text = name;
    Heading(about).TextSize(Theme::kBodySize).Animated().With<UpgradeValueTextComponent>();
    const Element bar = Group(about, "Bar").Size(kFill, kBarHeight);
    ProgressBar(bar, Theme::kCyan, kBarHeight).With<ProgressComponent>();
    // The bar's figure: how far the value has come of the most that coins buy.
    const Element figure = Caption(bar).TextSize(kBarHeight - 4).TextColor(Theme::kText);
    figure.Add<UpgradeValueDeltaTextComponent>();
    bar.Add<BuyProgressScroll>()._deltaText = figure;

    AddBuyControls(row, type, upgrade);
    // Added after the buy controls, so that it covers them too. Each row adds one dim, and all the
    // rows share the one guide.
    guide.guideBackgrounds.push_back(Dim(row));
    return row;
}

/// The explanation of a gun, over the whole garage.
Element AddGunGuide(Object& screen, IconButtonData& gun) {
    // Hung on the screen and not on the card, so that it covers the garage and is not confined to
    // one page of the carousel. Each gun has its own, named after it.
    const Element overlay = Screen(screen, fmt::format("GunGuide:{}", gun.TypeName()));
    // The title is empty here, because GunGuidePanel holds the label and the gun's data.
    const Element panel = Panel(overlay, Words{});
    auto& guide = overlay.Add<GunGuidePanel>();
    guide.Data = gun;
    // Taken while the panel holds only what Panel itself built, so that a label added below, such
    // as the description, cannot be the one found.
    guide.title = panel.Owner().GetInChildren<Label>();
    CloseButton(panel, "GuideGarageCloseNotificationButton").Add<GuideGarageCloseNotificationButton>();
    guide.icon = Showcase(panel, "", Theme::kCyan, 320).Child("Picture");
    guide.description = Body(panel).TextAligned(TextAlign::Centre);
    return overlay;
}

/// The card of a gun, at the head of its page.
void AddCard(Object& page, Object& screen, TypeGun type, Step4Guide& guide) {
    // The whole card is a button, and the use and trial buttons lie inside it as buttons of their
    // own.
    const Element card = AsButton(Card(page).Height(220), fmt::format("IconButton:{}", NameOf(type)));
    // The one record of the card's gun. The explanation and the trial button are given this same
    // object, so all of them speak of the same gun.
    auto& gun = card.Add<IconButtonData>(type);
    auto& button = card.Add<IconButton>();
    card.Add<GunGuideButton>()._guidePanel = AddGunGuide(screen, gun);

    const Element picture = Group(card, "Picture").Size(kCardIcon, kCardIcon);
    button.iconImage = Picture(picture, "").Cover();
    // The lock and the check share one corner. On places an icon's middle, here 12 units in from
    // both edges, so an icon of 64 reaches 44 units into the picture and 20 beyond it. Shown
    // together, the check would cover the lock.
    button.lockImage = Icon(picture, "lock", 64).On(Anchor::kBottomRight, {-12, -12}).Tint(Theme::kSoftText);
    button.usedImage = Icon(picture, "check", 64).On(Anchor::kBottomRight, {-12, -12}).Tint(Theme::kGreenText);

    const Element about = Column(card, 4).Flex(1).Align(Anchor::kLeft);
    button.titleGuide = Heading(about);
    button.descriptionGuide = Caption(about).TextAligned(TextAlign::Left);
    // Beside the trial offer, the level that brings the gun for good.
    const Element required = Row(about, Theme::kSmallGap);
    Icon(required, "lock", 44).Tint(Theme::kSoftText);
    button.requiredTitle = Heading(required).TextSize(Theme::kCaptionSize).TextColor(Theme::kSoftText);
    button.requiredContainer = required;

    // The use button, the trial button and the two pills share this one place at the card's end.
    // They are alternatives, and IconButton gets a handle to each of them and to the labels in the
    // pills.
    const Element state = Group(card, "State").Size(260, Theme::kTouchSize + 16);
    const Element use =
        SecondaryButton(state, fmt::format("IconButton.OnUse:{}", NameOf(type)), Translated("ui.weapons.use"))
            .Width(kFill);
    use.Part<Widget>().minSize.x = 260;
    button.useButton = use;
    const Element tryIt = AdvertButton(state, fmt::format("TryButton:{}", NameOf(type)),
                                       Translated(std::string(TryButton::TRANSLATION_TEXT)))
                              .Width(kFill)
                              .With<RewardedAdvert>();
    tryIt.Part<Widget>().minSize.x = 260;
    // The button is not on the card's own object, so it is given the data explicitly.
    tryIt.Add<TryButton>().Data = card.Part<IconButtonData>();
    button.tryButton = tryIt;

    const Element inUse = Pill(state).Align(Anchor::kCentre);
    Icon(inUse, "check", 52).Tint(Theme::kGreenText);
    button.inUseTitle = Heading(inUse).TextSize(Theme::kCaptionSize).TextColor(Theme::kGreenText);
    button.useContainer = inUse;
    const Element standard = Pill(state).Align(Anchor::kCentre);
    button.defaultTitle = Heading(standard).TextSize(Theme::kCaptionSize).TextColor(Theme::kCyanText);
    button.defaultContainer = standard;

    // The sprite is only the first look. The border sprites for the different states are in the
    // table that AddGarageAssets registers.
    button.borderImage = Plate(card, "border_use").Named("Border");
    guide.guideBackgrounds.push_back(Dim(card));
}

/// The top strip: the way back, the level, the balance and the way to more coins.
void AddTopBar(Object& page, MenuImprovements& menu, GetCoinManager& coinsPanel, Step4Guide& guide) {
    const Element bar = Row(page, Theme::kSmallGap).Width(kFill);
    const Element back = RoundButton(bar, "Improvements.BackButton", "back").With<BackButton>();
    // The guide gets the way back as well as the dims, so this must run after AddStep4Guide.
    guide.backButton = back;

    const Element level = Column(bar, 0).Align(Anchor::kCentre);
    menu.textLevel = Caption(level);
    const Element strip = Row(level, Theme::kGap);
    menu.textPreLevel = Heading(strip).TextSize(Theme::kCaptionSize).TextColor(Theme::kSoftText);
    menu.textNowLevel = Heading(Pill(strip).Height(72));
    menu.textLastLevel = Heading(strip).TextSize(Theme::kCaptionSize).TextColor(Theme::kSoftText);
    // Takes the free width, which pushes the balance and the shop button to the right end.
    Spacer(bar);

    const Element balance = Pill(bar).Height(Theme::kTouchSize);
    menu.textCoins = CoinAmount(balance, Theme::kHeadingSize);
    const Element shop = RoundButton(bar, "ShopButton", "plus");
    // The button needs the panel it belongs to, so the coins panel has to exist before the strip
    // is built.
    shop.Add<ShopButton>().getCoinPanel = coinsPanel.Owner();
    guide.guideBackgrounds.push_back(Dim(bar));
}

// Every tab starts with the inactive look. The guns' and the ship's tabs are given to the menu as
// images, along with the two sprites to choose from; the daily tab instead has a second plate that
// is shown or hidden.
void AddTabs(Object& page, MenuImprovements& menu, Step4Guide& guide) {
    const Element tabs = Row(page, Theme::kSmallGap).Width(kFill);
    // Equal flex gives the three tabs equal widths, however long their words are.
    const auto tab = [&](std::string name, std::string_view icon, std::string key) {
        return TextButton(tabs, std::move(name), "tab_inactive", Translated(std::move(key)), icon).Flex(1);
    };
    const Element weapons = tab("MenuImprovements.paodanBtnClick", "garage", "ui.garage.tabs.weapons");
    weapons.Part<UiButton>().clicked.Connect(menu, &MenuImprovements::paodanBtnClick);
    menu.paodanImage = weapons;
    const Element ship = tab("MenuImprovements.coinBtnClick", "coin", "ui.garage.tabs.ship");
    ship.Part<UiButton>().clicked.Connect(menu, &MenuImprovements::coinBtnClick);
    menu.coinImage = ship;
    const Element daily = tab("MenuImprovements.qiandaoBtnClick", "calendar", "ui.garage.tabs.daily");
    daily.Part<UiButton>().clicked.Connect(menu, &MenuImprovements::qiandaoBtnClick);
    // The chosen look of the daily tab, under its icon and words.
    const Element chosen = Plate(daily, "tab_active").Named("Chosen").Hidden();
    // Plate adds the picture after the icon and the words, where it would be drawn over them. The
    // first place among the children puts it beneath.
    chosen.Owner().SetSiblingIndex(0);
    menu.qiandaoGameObject = chosen;
    menu.active = Sprite::Require("Image/Kit/tab_active");
    menu.noActive = Sprite::Require("Image/Kit/tab_inactive");
    guide.guideBackgrounds.push_back(Dim(tabs));
}

// Declared ahead, because AddCarousels calls it before its definition.
void AddShipPage(Object& rows, Object& pictures, Object& shipPicture, MenuImprovements& menu, Step4Guide& guide);

/// The pictures, and under the tabs the cards with their rows; the two pagers keep to the same gun.
void AddCarousels(Object& page, Object& screen, MenuImprovements& menu, GarageManager& garage, Step4Guide& guide) {
    // The order of creation is the order down the page: the guns' pictures, the ship's picture in
    // the same place, the tabs, then the rows.
    const Element pictures = Carousel(page).Height(kPictureHeight);
    garage.weaponsContainer = pictures;
    pictures.Part<Pager>().reportsFirstPage = true;
    // The pictures and the gun pages below are both made by walking kValuesOf<TypeGun>, so the
    // page at a given index shows the same gun in both carousels. Skipping or reordering a gun in
    // one loop alone would pair its picture with another gun's rows.
    for (const TypeGun type : kValuesOf<TypeGun>) {
        const Element picture = Group(pictures, fmt::format("Picture:{}", NameOf(type))).Size(kFill, kPictureHeight);
        Showcase(picture, fmt::format("Image/Weapons/{}", NameOf(type)), Theme::kCyan, kPictureHeight - 40);
    }
    guide.guideBackgrounds.push_back(Dim(pictures));
    // The ship's picture, which the Ship tab shows in the guns' place.
    const Element shipPicture = Group(page, "Picture:SHIP").Size(kFill, kPictureHeight).Hidden();
    Showcase(shipPicture, "Image/Ship/whole", Theme::kCyan, kPictureHeight - 40);
    guide.guideBackgrounds.push_back(Dim(shipPicture));

    AddTabs(page, menu, guide);

    // Holds the gun cards and the ship's column, both at its top, so that one can replace the
    // other without moving the page.
    const Element rows = Group(page, "Rows").Size(kFill, kFill);
    const Element cards = Carousel(rows).Named("Cards").Align(Anchor::kTop);
    garage.buttonsContainer = cards;
    menu.paodanGroup = cards;
    for (const TypeGun type : kValuesOf<TypeGun>) {
        const Element gunPage =
            Column(cards, Theme::kSmallGap).Named(fmt::format("Page:{}", NameOf(type))).Width(kFill);
        AddCard(gunPage, screen, type, guide);
        for (const TypeUpgrade upgrade : kWeaponRows) {
            const Element row = AddRow(gunPage, type, upgrade, guide);
            // The guide teaches on the primary gun only, so the other guns' rows are built but not
            // linked to it. LINE and ACID of the primary gun are not linked either.
            if (type != TypeGun::PRIMARY) continue;
            if (upgrade == DAMAGE) {
                // The button lies in the row's Price group, not directly under the row, and is
                // found by the name that AddBuyControls gave it.
                guide.damageButton = row.Child(ButtonName("BuyButton", type, upgrade)).Part<BuyButton>();
                guide.damageDisableBackgound = row.Child("Dim");
            } else if (upgrade == RATE) {
                guide.speedButton = row.Child(ButtonName("BuyButton", type, upgrade)).Part<BuyButton>();
                guide.speedDisableBackgound = row.Child("Dim");
            }
        }
    }

    AddShipPage(rows, pictures, shipPicture, menu, guide);
}

/// The Ship tab: what the ship is, and its two upgrades.
void AddShipPage(Object& rows, Object& pictures, Object& shipPicture, MenuImprovements& menu, Step4Guide& guide) {
    constexpr float kCardHeight = 300;
    // Hidden before ShowsInPlaceOf is added, in step with the pictures: at the start the guns' is
    // shown and the ship's is hidden.
    const Element ship = Column(rows, Theme::kSmallGap).Named("Ship").Width(kFill).At(Anchor::kTop).Hidden();
    // The first argument is the picture that comes with this page and the second the one that
    // goes. Swapped, the guns' pictures would stand over the ship's rows.
    ship.Add<ShowsInPlaceOf>(shipPicture, pictures);
    menu.coinGroup = ship;
    const Element card = Card(ship).Height(kCardHeight);
    Picture(card, "Image/Ship/whole").Size(kCardHeight - 40, kCardHeight - 40);
    const Element about = Column(card, Theme::kSmallGap).Flex(1).Align(Anchor::kLeft);
    Heading(about, Translated("ui.garage.ship.title"));
    Caption(about, Translated("ui.garage.ship.description")).TextAligned(TextAlign::Left);
    guide.guideBackgrounds.push_back(Dim(card));
    Heading(ship, Translated("ui.garage.ship"));
    for (const TypeUpgrade upgrade : kShipRows) {
        const Element row = AddRow(ship, TypeGun::PRIMARY, upgrade, guide);
        // Only the row of COINS has a part in the guide. OFF_COINS still gets its dim, from
        // AddRow.
        if (upgrade != COINS) continue;
        guide.coinsButton = row.Child(ButtonName("BuyButton", TypeGun::PRIMARY, upgrade)).Part<BuyButton>();
        guide.coinsDisableBackgound = row.Child("Dim");
    }
}

/// The pointer of the garage's part of the tutorial.
Step4Guide& AddStep4Guide(Object& screen, MenuImprovements& menu) {
    // Starts hidden, and the menu gets the handle to it.
    const Element hint = Pill(screen).Named("Step4Guide").At(Anchor::kTop, {0, 440}).Hidden();
    Icon(hint, "info", 56).Tint(Theme::kGreenText);
    Body(hint, Translated("ui.garage.guide")).TextColor(Theme::kText);
    menu.guide = hint;
    auto& guide = hint.Add<Step4Guide>();
    // Brings the row of an upgrade into view before the guide points at it. For DAMAGE it moves
    // the carousel to the primary gun and presses the guns' tab if that group is hidden; for COINS
    // it does the same with the ship's tab. A group that is already open is left alone, since
    // another press would close it. The menu is captured by reference, which holds because the
    // guide lies beneath the screen that carries the menu.
    guide.reveal = [&menu](TypeUpgrade upgrade) {
        if (const auto garage = GarageManager::Instance()) garage->NavigateTo(TypeGun::PRIMARY);
        // The tabs put their rows away when pressed again.
        const bool ship = upgrade == COINS;
        if (!(ship ? menu.coinGroup : menu.paodanGroup)->IsActiveSelf()) {
            if (ship) {
                menu.coinBtnClick();
            } else {
                menu.paodanBtnClick();
            }
        }
    };
    return guide;
}

void AddNewWeaponNotice(Object& screen, MenuImprovements& menu) {
    // The screen and its NewWeaponGuidePanel are one object, and the menu keeps the handle to it.
    const Element overlay = Screen(screen, "NewWeapon").With<NewWeaponGuidePanel>();
    menu.newWeaponGuide = overlay;
    const Element panel = Panel(overlay, Translated("ui.weapons.guides.new_weapon.title"), Theme::kGold);
    const Element showcase = Group(panel, "Showcase").Size(360, 360);
    Rays(showcase, Theme::kGold.WithAlpha(0.7f), 560);
    // Empty until NewWeaponGuideIcon, which sits on the picture itself, has a gun to show.
    const Element picture = Picture(showcase, "").Size(360, 360).Hovering();
    picture.Add<NewWeaponGuideIcon>().image = picture;
    Body(panel, Translated("ui.weapons.guides.new_weapon.description")).TextAligned(TextAlign::Centre);
    PrimaryButton(panel, "NewWeaponGuideButton", Translated("ui.weapons.guides.new_weapon.button.show"), "next")
        .Width(kFill)
        .Add<NewWeaponGuideButton>();
    // Or later: the notice goes, and the carousel stays where it is.
    const Element later = QuietButton(panel, "MenuExit.Exit", Translated("ui.weapons.guides.new_weapon.button.later"));
    // MenuExit is added to the overlay and not to the button, so that the exit concerns the whole
    // notice.
    later.Width(kFill).Part<UiButton>().clicked.Connect(overlay.Add<MenuExit>(), &MenuExit::Exit);
}

/// The explanation of an upgrade row; there is one, which each row's icon fills in.
void AddUpgradeGuide(Object& screen) {
    // No handle to this screen is passed on, unlike the gun explanations, which are given to their
    // cards.
    const Element overlay = Screen(screen, "UpgradeGuide");
    auto& guide = overlay.Add<UpgradeGuide>();
    const Element panel = Panel(overlay, Translated("ui.upgrades.guides.title"));
    CloseButton(panel, "GuideGarageCloseNotificationButton").Add<GuideGarageCloseNotificationButton>();
    guide.icon = Picture(panel, "").Size(320, 320);
    guide.description = Body(panel).TextAligned(TextAlign::Centre);
}

// The menu, the coins panel and the guide come first, because the helpers that fill the page write
// into them. The coins panel is thus made before the page that it must cover, and is moved at the
// end.
Handle<BaseMenu> AddGarage(Object& canvas) {
    const Element screen = Screen(canvas, "Garage", Backdrop::Opaque);
    screen.Add<UpgradesManager>();
    auto& garage = screen.Add<GarageManager>();
    auto& menu = screen.Add<MenuImprovements>();
    auto& coinsPanel = AddCoinsPanel(screen);

    const Element page = Page(screen).Spacing(Theme::kSmallGap * 2);
    // Made after the page, so the pointer is drawn over it, yet before the page is filled, since
    // each part adds its dim to the guide.
    const Element hintLayer = Group(screen, "Hints").Cover();
    Step4Guide& guide = AddStep4Guide(hintLayer, menu);
    AddTopBar(page, menu, coinsPanel, guide);
    AddCarousels(page, screen, menu, garage, guide);
    const Element play = PrimaryButton(page, "PlayButton", Translated("ui.start.play"), "play").With<PlayButton>();
    guide.guideBackgrounds.push_back(Dim(play));

    AddUpgradeGuide(screen);
    AddNewWeaponNotice(screen, menu);
    // The coins panel lies over everything else.
    coinsPanel.Owner().SetParent(&screen.Owner());
    return menu;
}

} // namespace

void AddGarageAssets() {
    // Has an entry for every value of TypeGun, so a new gun needs both its picture and the one
    // ending in "_disabled". Width and height match the card's picture.
    Resources::Add(DataResources::GarageGunsData::kPath, [] {
        DataResources::GarageGunsData guns;
        for (const TypeGun type : kValuesOf<TypeGun>) {
            guns.Data[type] = {
                .EnabledSprite = Sprite::Require(fmt::format("Image/Weapons/{}", NameOf(type))),
                .DisabledSprite = Sprite::Require(fmt::format("Image/Weapons/{}_disabled", NameOf(type))),
                .Height = kCardIcon,
                .Width = kCardIcon,
                .DefaultBorderSprite = Sprite::Require("Image/Kit/border_default"),
                .UseItBorderSprite = Sprite::Require("Image/Kit/border_use"),
                .UsedBorderSprite = Sprite::Require("Image/Kit/border_used"),
                .SelectedLockedBorderSprite = Sprite::Require("Image/Kit/border_locked"),
            };
        }
        return guns;
    });
    // The coin is the same picture in both states, so a disabled button differs by its plate and
    // the colour of its text.
    Resources::Add(DataResources::BuyButtonsData::kPath, [] {
        return DataResources::BuyButtonsData{
            .enabledImage = Sprite::Require("Image/Kit/button_gold"),
            .disabledImage = Sprite::Require("Image/Kit/button_disabled"),
            .enabledCoin = Sprite::Require("Image/Icons/coin"),
            .disabledCoin = Sprite::Require("Image/Icons/coin"),
            .disabledTextColor = Theme::kDisabledText,
            .enabledTextColor = Theme::kText,
        };
    });
}

std::vector<Handle<BaseMenu>> AddGarageScreens(Object& canvas) { return {AddGarage(canvas)}; }

} // namespace Shardvane::Content
