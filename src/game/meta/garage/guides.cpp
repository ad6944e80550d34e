/*
 * Explains the garage through a stepwise upgrade tutorial, panels about upgrades and guns, and a
 * notice of a new gun. Events join these parts: a purchase moves the tutorial on, a close event
 * puts open guides away, and a change of weapon resets the gun panels. The tutorial records that
 * it is finished and asks for a save.
 */
#include "game/meta/garage/guides.h"

#include "framework/localization/strings.h"
#include "framework/ui/menus_manager.h"
#include "game/data/crystal_resources_data_manager.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/data/ship_properties.h"
#include "game/data/support_properties.h"
#include "game/meta/garage/upgrades/buy_buttons.h"
#include "online/storage_manager.h"

namespace Shardvane::Scenes::GameScene {

using Improvements::UpgradesManager;

void Step4Guide::OnEnable() {
    ListenWhileEnabled(GameEventType::GARAGE_BUY_UPGRADE, &Step4Guide::Render);
    Render();
}

// Walks the steps in order and stops at the first that takes the screen. Damage comes first; the
// next purchase event finds it done and tries speed, then coins. When no step stops the walk, the
// guide is marked as finished and hides itself.
void Step4Guide::Render() {
    using enum TypeUpgrade;
    backButton->SetActive(false);
    for (const Handle<Object>& background : guideBackgrounds) background->SetActive(true);

    if (Step(isDamageDone, *damageButton, *damageDisableBackgound, DAMAGE)) return;
    if (Step(isSpeedDone, *speedButton, *speedDisableBackgound, RATE)) return;
    if (Step(isCoinsDone, *coinsButton, *coinsDisableBackgound, COINS)) return;

    GameProperties::Instance().Guides.SetFinished(TypeGuide::STEP_4);
    StorageManager::RequestSave();
    backButton->SetActive(true);
    for (const Handle<Object>& background : guideBackgrounds) background->SetActive(false);
    Owner().SetActive(false);
}

// True means that this step now holds the guide. The flag is set when the step is first tried, so
// an upgrade that cannot be bought at that moment is skipped and not offered on a later pass.
bool Step4Guide::Step(bool& done, BaseButton& button, Object& dim, TypeUpgrade kind) {
    if (done) {
        // This also ends the pulse that the step started on an earlier pass.
        button.Normal();
        return false;
    }
    done = true;
    if (!UpgradesManager::CanUpgrade(TypeGun::PRIMARY, kind)) return false;
    if (reveal) reveal(kind);
    // The step shows itself by its row alone coming out of the dim.
    dim.SetActive(false);
    button.Pulse();
    return true;
}

void UpgradeGuide::Render() {
    description->text = Strings::T(fmt::format("ui.upgrades.guides.{}.description", NameOf(upgrade)));
    if (const auto upgrades = UpgradesManager::Instance()) icon->sprite = upgrades->Sprites[upgrade];
}

void UpgradeGuide::OnEnable() { ListenWhileEnabled(GameEventType::GARAGE_CLOSE_NOTIFICATION, &UpgradeGuide::Close); }

void BuyIconGuideButton::OnClick() {
    const BuyData& row = RowOf(*this);
    BaseMenu* screen = MenusManager::Instance()->ActiveMenu();
    // The screen's one guide is filled in afresh each time, so that guides do not pile up.
    UpgradeGuide* guide = screen ? screen->Owner().GetInChildren<UpgradeGuide>() : nullptr;
    if (!guide) return;
    guide->type = row.type;
    guide->upgrade = row.upgrade;
    guide->Owner().SetActive(true);
    // Enabling the guide only starts its listening. Without this call it would still show the
    // upgrade it was last opened for.
    guide->Render();
}

namespace Improvements {

void GunGuideButton::OnEnable() {
    ListenWhileEnabled(GameEventType::GARAGE_CLOSE_NOTIFICATION, &GunGuideButton::Close);
    ListenWhileEnabled(GameEventType::GARAGE_WEAPON_CHANGED, &GunGuideButton::WeaponChanged);
    // The gun's type is part of this event's name, so a button answers presses meant for its own
    // gun.
    ListenWhileEnabled(GameEventType::GARAGE_GUIDE_BUTTON_BY(Type()), &GunGuideButton::Click);
}

void GunGuideButton::Click(TypeGun /*current*/) {
    const TypeGun type = Type();
    // A gun that is neither enabled nor in use ignores the press and keeps its state.
    if (!SupportProperties::Instance().IsEnabled(type) && !ShipProperties::Instance().IsUsed(type)) return;
    if (_state == State::READY_TO_OPEN) {
        EventManager::EmitEvent(GameEventType::GARAGE_WEAPON_GUIDE_BEGIN, type);
        _guidePanel->SetActive(true);
        _state = State::OPENED;
        return;
    }
    // Close announces the end of a guide, so it is skipped when no panel is showing.
    if (_guidePanel->IsActiveSelf()) Close(type);
    _state = State::READY_TO_OPEN;
}

// The panel is hidden and the end announced whichever gun is named, but only the named gun's
// button becomes ready to open again.
void GunGuideButton::Close(TypeGun gun) {
    _guidePanel->SetActive(false);
    EventManager::EmitEvent(GameEventType::GARAGE_WEAPON_GUIDE_END, Type());
    if (_state == State::OPENED && gun == Type()) _state = State::READY_TO_OPEN;
}

void GunGuideButton::WeaponChanged(TypeGun gun) {
    _guidePanel->SetActive(false);
    EventManager::EmitEvent(GameEventType::GARAGE_WEAPON_GUIDE_END, Type());
    // OPENED does not prove that the panel is visible. After a change to another gun it is hidden
    // in this state, so the next press merely restores READY_TO_OPEN and the one after that opens
    // it, unless a change to this gun restores it sooner.
    _state = gun != Type() ? State::OPENED : State::READY_TO_OPEN;
}

void GunGuidePanel::OnEnable() {
    const DataResources::GarageGunData& gun = Data->GunData();
    icon->sprite = gun.EnabledSprite;
    icon->Owner().Require<Widget>().size = {gun.Width, gun.Height};
    title->text = Strings::T(fmt::format("ui.weapons.guides.{}.title", Data->TypeName()));
    description->text = Strings::T(fmt::format("ui.weapons.guides.{}.description", Data->TypeName()));
}

void GuideGarageCloseNotificationButton::OnClick() {
    const auto garage = GarageManager::Instance();
    // The event carries a gun, so PRIMARY stands in when there is no garage.
    EventManager::EmitEvent(GameEventType::GARAGE_CLOSE_NOTIFICATION, garage ? garage->CurrentType : TypeGun::PRIMARY);
}

void NewWeaponGuideButton::OnClick() {
    // Read once, so that the events and the navigation all concern the same gun, whatever the
    // listeners do in between.
    const TypeGun latest = SupportProperties::Instance().LatestEnabledTypeGun();
    EventManager::EmitEvent(GameEventType::GARAGE_WEAPON_CHOOSE, latest);
    EventManager::EmitEvent(GameEventType::GARAGE_NEW_WEAPON_CLOSE_NOTIFICATION);
    EventManager::EmitEvent(GameEventType::GARAGE_WEAPON_NEW, latest);
    // The notice promises to show the gun, which the carousel does not do by itself.
    if (const auto garage = GarageManager::Instance()) garage->NavigateTo(latest);
}

void NewWeaponGuideIcon::OnEnable() {
    SupportProperties& support = SupportProperties::Instance();
    Owner().SetActive(support.IsHavingNewWeapon());
    if (!support.IsHavingNewWeapon()) return;
    image->sprite = CrystalResourcesDataManager::GarageGunsData().Data[support.LatestEnabledTypeGun()].EnabledSprite;
}

void NewWeaponGuidePanel::OnEnable() {
    // NewWeaponGuideButton emits this event after choosing the gun, so the same press also closes
    // the panel.
    ListenWhileEnabled(GameEventType::GARAGE_NEW_WEAPON_CLOSE_NOTIFICATION, &NewWeaponGuidePanel::Close);
}

} // namespace Improvements
} // namespace Shardvane::Scenes::GameScene
