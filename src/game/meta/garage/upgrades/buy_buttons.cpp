/*
 * Runs the controls of an upgrade row: the coin purchase, the advert step, the doubling, and the
 * bar, texts and icon that show the result. Each control finds its gun and upgrade through `RowOf`
 * and leaves the sums to `UpgradesManager`. Changes come back as events: `GARAGE_BUY_UPGRADE` and
 * `CHANGED_GAME_COINS` redraw the coin button and decide which buttons are shown, while the row's
 * own `PurchaseEvent` refreshes its bar and figures. The row's `ClickEvent` gives a step without
 * coins or an advert.
 */
#include "game/meta/garage/upgrades/buy_buttons.h"

#include "channel/sdk_manager.h"
#include "engine/core/main_thread_queue.h"
#include "framework/localization/strings.h"
#include "framework/ui/menus_manager.h"
#include "framework/utilities/format_number.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/data/crystal_resources_data_manager.h"
#include "game/data/game_event_type.h"
#include "game/data/support_properties.h"

#include <stdexcept>

namespace Shardvane::Scenes::GameScene {

using Improvements::UpgradesManager;

// Looks the row up on each call instead of keeping it. A control placed outside a row throws, with
// the object's name in the message, so it shows up as soon as it is enabled or pressed rather than
// acting on a wrong row.
const BuyData& RowOf(const Component& control) {
    const BuyData* data = control.Owner().GetInParents<BuyData>();
    if (!data) throw std::logic_error(fmt::format("{} belongs to no upgrade row", control.Owner().name));
    return *data;
}

bool BuyButton::IsActive() const {
    const BuyData& row = RowOf(*this);
    return UpgradesManager::IsActive(row.type, row.upgrade);
}

// Doesn't redraw anything itself; the look follows from the events that `OnEnable` listens to.
void BuyButton::OnClick() {
    const BuyData& row = RowOf(*this);
    UpgradesManager::Buy(row.type, row.upgrade);
}

void BuyButton::OnEnable() {
    BaseButton::OnEnable();
    ListenWhileEnabled(GameEventType::GARAGE_BUY_UPGRADE, &BuyButton::Render);
    // Coins that come from elsewhere, the coins panel over the garage or the daily bonus, can make the row affordable.
    ListenWhileEnabled(GameEventType::CHANGED_GAME_COINS, &BuyButton::Render);
    // `WatchAdBuyButton` listens to the same event of the same row. For an enabled gun
    // `BuyButtonContainer` shows just one of the two, so one event gives one step; with both
    // enabled it would give two.
    ListenWhileEnabled(RowOf(*this).ClickEvent(), &BuyButton::StepForFree);
    Render();
}

void BuyButton::Render() {
    const BuyData& row = RowOf(*this);
    if (const Handle<Label> text = Text())
        text->text = FormatNumber::ToKMB(UpgradesManager::Price(row.type, row.upgrade));
    const DataResources::BuyButtonsData& look = CrystalResourcesDataManager::BuyButtonsData();
    const bool active = IsActive();
    SetButtonSprite(active ? look.enabledImage : look.disabledImage);
    // This is what holds back a press the player cannot pay for, as `OnClick` makes no check of
    // its own.
    Button()->interactable = active;
    if (coinImage) coinImage->sprite = active ? look.enabledCoin : look.disabledCoin;
    if (const Handle<Label> text = Text()) text->color = active ? look.enabledTextColor : look.disabledTextColor;
}

// Goes straight to `ApplyStep`, as the advert's reward does, and so bypasses `Buy`.
void BuyButton::StepForFree() {
    const BuyData& row = RowOf(*this);
    UpgradesManager::ApplyStep(row.type, row.upgrade);
}

void WatchAdBuyButton::OnClick() {
    _adverts.Show(*this, kAdvert, [this] { Reward(); });
}

void WatchAdBuyButton::OnEnable() {
    BaseButton::OnEnable();
    ListenWhileEnabled(RowOf(*this).ClickEvent(), &WatchAdBuyButton::Reward);
}

// Serves two callers: the advert once it has paid out, and the row's `ClickEvent`, which needs no
// advert.
void WatchAdBuyButton::Reward() {
    const BuyData& row = RowOf(*this);
    UpgradesManager::ApplyStep(row.type, row.upgrade);
}

void MaxAdButton::OnClick() {
    SoundsManager::Instance()->StopBackground();
    Button()->interactable = false;
    if (const Handle<Label> text = Text()) text->text = Strings::T("ui.buttons.waiting");
    ShowTitle();
    MainThreadQueue::Post(*this, [this] { Double(); });
}

void MaxAdButton::OnEnable() {
    BaseButton::OnEnable();
    ShowTitle();
}

// Runs when the button is enabled and again when it is disabled, hence the tests on both handles.
// It also makes the button pressable again.
void MaxAdButton::ShowTitle() {
    if (const Handle<Label> text = Text()) text->text = Strings::T("ui.upgrades.max.ad.title");
    if (const Handle<UiButton> button = Button()) button->interactable = true;
}

void MaxAdButton::Double() {
    const BuyData& row = RowOf(*this);
    // When the doubling is not granted, nothing has changed and no event goes out.
    if (!UpgradesManager::SetTemporaryUpgrade(row.type, row.upgrade)) return;
    // Two events for two audiences: the first has the buttons redrawn and this one hidden by its
    // container, the second refreshes this row's bar and figures.
    EventManager::EmitEvent(GameEventType::GARAGE_BUY_UPGRADE);
    EventManager::EmitEvent(row.PurchaseEvent());
    // The click stopped the music; the screen has its own again, if it has any, with the doubling granted.
    if (const auto sounds = SoundsManager::Instance()) sounds->PlayBackground(MenusManager::Instance()->ActiveType());
}

void BuyButtonContainer::OnEnable() {
    ListenWhileEnabled(GameEventType::GARAGE_BUY_UPGRADE, &BuyButtonContainer::Render);
    ListenWhileEnabled(GameEventType::GARAGE_BUY_CONTAINER_UPGRADE, &BuyButtonContainer::Render);
    ListenWhileEnabled(GameEventType::CHANGED_GAME_COINS, &BuyButtonContainer::Render);
    Render();
}

void BuyButtonContainer::Render() {
    const BuyData& row = RowOf(*this);
    if (maxAdButton) {
        // Settled before the gun is looked at, so the doubling does not depend on whether the gun
        // is enabled.
        maxAdButton->SetActive(UpgradesManager::CanDouble(row.upgrade) &&
                               !UpgradesManager::HasTemporaryDouble(row.type, row.upgrade));
    }
    // A row whose gun is not enabled offers no advert step, and the return leaves the coins button
    // as it was.
    if (!SupportProperties::Instance().IsEnabled(row.type)) {
        watchAdButton->SetActive(false);
        return;
    }
    const bool active = UpgradesManager::IsActive(row.type, row.upgrade);
    // One answer drives both buttons, so exactly one of them shows: coins when the step can be
    // bought, the advert when it cannot.
    coinsButton->SetActive(active);
    watchAdButton->SetActive(!active);
}

namespace Improvements {

// Takes the event's argument only to fit as a listener; the value is read afresh from the row,
// which lets `OnEnable` call it with an empty one.
void ProgressComponent::Render(const std::any& /*argument*/) {
    const BuyData& row = RowOf(*this);
    _slider->SetValue(static_cast<float>(UpgradesManager::Value(row.type, row.upgrade)));
}

// Must come before the first `Render`, which uses the slider found here. The maximum depends on
// the upgrade alone, not on the gun, and is set just once.
void ProgressComponent::OnCreate() {
    _slider = Owner().Require<Slider>();
    _slider->SetMaxValue(static_cast<float>(UpgradesManager::MaxValue(RowOf(*this).upgrade)));
}

void ProgressComponent::OnEnable() {
    Render({});
    ListenWhileEnabled(RowOf(*this).PurchaseEvent(), &ProgressComponent::Render);
}

} // namespace Improvements

// The text is renewed first, so that the bounce shows the new figure. A label without an animator
// simply changes its text.
void UpgradeValueTextComponent::OnRenderEvent(const std::any& argument) {
    Translation::OnRenderEvent(argument);
    if (auto* const animator = Owner().Get<StateAnimator>()) animator->Play("Success_PropertyBuyAnimation");
}

std::string UpgradeValueTextComponent::RenderedText() {
    const BuyData& row = RowOf(*this);
    // A gun that the player's level has not reached yet has no value to tell, even while the garage offers it.
    if (!SupportProperties::Of(row.type).Enabled()) return "-";
    const int value = UpgradesManager::Value(row.type, row.upgrade);
    // The suffix picks the wording: for an upgrade named `x` the plain text reads
    // `ui.upgrades.x.value` and the bar's reads `ui.upgrades.x.value_delta`, both with the same
    // number.
    return Strings::T(fmt::format("ui.upgrades.{}.{}", row.UpgradeName(), KeySuffix()))
        .Format(FormatNumber::ToKMB(value));
}

void BuyUpgradeDescription::OnEnable() {
    text->text = Strings::T(fmt::format("ui.upgrades.{}.title", RowOf(*this).UpgradeName()));
}

// Without an `UpgradesManager` the image keeps the sprite it has.
void BuyUpgradeIcon::OnEnable() {
    if (const auto upgrades = UpgradesManager::Instance()) image->sprite = upgrades->IconSprites[RowOf(*this).upgrade];
}

// Decided only on enabling, as this component listens to no event. It asks whether the gun is on
// offer, while `RenderedText` asks about the player's level, so a figure that is shown may still
// read "-".
void BuyProgressScroll::OnEnable() {
    _deltaText->SetActive(SupportProperties::Instance().IsEnabled(RowOf(*this).type));
}

} // namespace Shardvane::Scenes::GameScene
