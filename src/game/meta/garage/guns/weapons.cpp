/*
 * Keeps the garage's two pagers on one gun, draws each weapon card for that gun, and fits or lends
 * guns to the ship. A page turn in either pager reaches `OnPageChanged`, which moves
 * `CurrentType`, brings the other pager along and emits `GARAGE_WEAPON_AFTER_CHANGED`; the enabled
 * cards redraw on that event. Using or trying a gun writes to `ShipProperties` first and emits the
 * same event afterwards, so that the cards read the new state. A loan rests on two pieces of
 * shared state: the temporary slot, which holds the fitted gun, and the list that tells `Restore`
 * a loan is due back.
 */
#include "game/meta/garage/guns/weapons.h"

#include "engine/core/main_thread_queue.h"
#include "framework/localization/strings.h"
#include "game/data/crystal_resources_data_manager.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/data/ship_properties.h"
#include "game/data/support_properties.h"
#include "game/meta/rewards/rewarded_advert.h"
#include "online/storage_manager.h"

namespace Shardvane::Scenes::GameScene {
namespace {

// Pages run one ahead of the enum, so a gun whose value is 2 sits on page 3. `OnPageChanged` turns
// it back with `page - 1`; the two must change together.
int PageOf(TypeGun type) { return static_cast<int>(type) + 1; }

} // namespace

const DataResources::GarageGunData& IconButtonData::GunData() const {
    return CrystalResourcesDataManager::GarageGunsData().Data[type];
}

// Fits the gun for good: the temporary slot goes back to `PRIMARY`, as it does after a restore.
void WeaponsManager::Use(TypeGun type) {
    ShipProperties& ship = ShipProperties::Instance();
    ship.SetSupport_TypeGun(type);
    ship.SetTempSupport_TypeGun(TypeGun::PRIMARY);
    StorageManager::RequestSave();
}

void WeaponsManager::SetTemporaryWeapon(TypeGun type) {
    ShipProperties& ship = ShipProperties::Instance();
    ToRestore().push_back(type);
    // The fitted gun must be put by before the next line overwrites it. With A fitted and B lent,
    // the temporary slot holds A and the support slot B; the restore moves A back.
    ship.SetTempSupport_TypeGun(ship.Support_TypeGun());
    ship.SetSupport_TypeGun(type);
    StorageManager::RequestSave();
    EventManager::EmitEvent(GameEventType::GARAGE_WEAPON_AFTER_CHANGED, type);
}

// The argument plays no part: the gun that comes back is the one in the temporary slot, not the
// one that was lent.
void WeaponsManager::RestoreTemporaryWeapon(TypeGun /*type*/) {
    ShipProperties& ship = ShipProperties::Instance();
    ship.SetSupport_TypeGun(ship.TempSupport_TypeGun());
    ship.SetTempSupport_TypeGun(TypeGun::PRIMARY);
}

void WeaponsManager::Restore() {
    // The list is emptied before the loop runs, so a second call finds nothing to give back and
    // leaves the fitted gun alone.
    for (const TypeGun type : std::exchange(ToRestore(), {})) RestoreTemporaryWeapon(type);
}

namespace Improvements {

void GarageManager::NavigateTo(TypeGun type) {
    weaponsContainer->GoTo(PageOf(type));
    buttonsContainer->GoTo(PageOf(type));
}

void GarageManager::OnCreate() {
    if (!BecomeInstanceIfFirst()) RemoveNow();
}

void GarageManager::OnEnable() {
    ListenWhileEnabled(GameEventType::GARAGE_WEAPON_CHOOSE, &GarageManager::Render);
    weaponsContainer->pageChanged.Connect(*this, [this](int page) { OnPageChanged(buttonsContainer, page); });
    buttonsContainer->pageChanged.Connect(*this, [this](int page) {
        OnPageChanged(weaponsContainer, page);
        Log::Info("[buttons-container] index: {0}, type: {1}", page, NameOf(CurrentType));
    });
    // The pagers are captured as handles of their own and tested, since either may be gone by the
    // time the manager is disabled.
    UndoOnDisable([this, pictures = weaponsContainer, buttons = buttonsContainer] {
        if (pictures) pictures->pageChanged.Disconnect(*this);
        if (buttons) buttons->pageChanged.Disconnect(*this);
    });
}

// Draws nothing and leaves `CurrentType` as it is: it passes a choice on as
// `GARAGE_WEAPON_CHANGED`, and only when it differs from the current gun.
void GarageManager::Render(TypeGun type) {
    if (type != CurrentType) EventManager::EmitEvent(GameEventType::GARAGE_WEAPON_CHANGED, type);
}

void GarageManager::OnPageChanged(const Handle<Pager>& follower, int page) {
    // The echo of the follower's move that this manager made itself.
    if (std::exchange(_inTransition, false)) return;
    // Both events go out while `CurrentType` is still the gun being left, so that listeners learn
    // which one to close or put away.
    EventManager::EmitEvent(GameEventType::GARAGE_CLOSE_NOTIFICATION, CurrentType);
    EventManager::EmitEvent(GameEventType::GARAGE_WEAPON_BEFORE_CHANGED, CurrentType);
    CurrentType = static_cast<TypeGun>(page - 1);
    // A follower that is there already reports nothing, and must not leave a swallowed report behind.
    _inTransition = follower->Page() != page;
    // The flag set above must be in place before this call, because the follower's report comes
    // back through this same method. Turning the cards from page 1 to 3 sets it and sends the
    // pictures to 3; their report clears it and goes no further.
    follower->GoTo(page);
    // Sent once `CurrentType` has moved, since `IconButton::Render` reads it to tell which card is
    // selected.
    EventManager::EmitEvent(GameEventType::GARAGE_WEAPON_AFTER_CHANGED, CurrentType);
}

} // namespace Improvements

using Improvements::GarageManager;

// Pressing a card at the side only brings it to the middle; pressing the current one emits its
// gun's guide event. With no manager `PRIMARY` counts as current, and pressing another card does
// nothing.
void IconButton::OnClick() {
    const auto garage = GarageManager::Instance();
    const TypeGun current = garage ? garage->CurrentType : TypeGun::PRIMARY;
    if (Type() != current) {
        if (garage) garage->NavigateTo(Type());
        return;
    }
    EventManager::EmitEvent(GameEventType::GARAGE_GUIDE_BUTTON_BY(Type()), Type());
}

void IconButton::OnUse() {
    WeaponsManager::Use(Type());
    // Goes to the other cards too, so that the one whose gun was fitted until now drops its mark.
    EventManager::EmitEvent(GameEventType::GARAGE_WEAPON_AFTER_CHANGED, Type());
}

void IconButton::OnEnable() {
    BaseButton::OnEnable();
    Render();
    // One connection while enabled, however often the card is shown.
    useButton->clicked.Connect(*this, &IconButton::OnUse);
    UndoOnDisable([this, button = useButton] {
        if (button) button->clicked.Disconnect(*this);
    });
    ListenWhileEnabled(GameEventType::GARAGE_WEAPON_NEW, &IconButton::UsePulse);
    ListenWhileEnabled(GameEventType::GARAGE_WEAPON_AFTER_CHANGED, &IconButton::Render);
}

// Works out the whole look afresh from four facts: selected, used, enabled and primary. Used
// outranks enabled, so a gun that is used without being enabled shows no lock and no trial, and
// reads as in use when selected. A selected gun that is neither shows its level, the trial button
// and the locked border, while its lock gives way to them.
void IconButton::Render() {
    const IconButtonData& data = Owner().Require<IconButtonData>();
    const DataResources::GarageGunData& gun = data.GunData();
    const TypeGun type = data.type;
    const auto garage = GarageManager::Instance();
    const bool sel = type == (garage ? garage->CurrentType : TypeGun::PRIMARY);
    const bool used = ShipProperties::Instance().IsUsed(type);
    const bool en = SupportProperties::Instance().IsEnabled(type);
    const bool prim = type == TypeGun::PRIMARY;

    titleGuide->text = Strings::T(fmt::format("ui.weapons.guides.{}.title", data.TypeName()));
    descriptionGuide->text = Strings::T(fmt::format("ui.weapons.guides.{}.description", data.TypeName()));
    iconImage->Owner().Require<Widget>().size = {gun.Width, gun.Height};
    // Every redraw puts the use button back to its normal look, which also ends a pulse that
    // `UsePulse` began.
    if (auto* const animator = useButton->Owner().Get<StateAnimator>()) {
        animator->SetStates(CrystalResourcesDataManager::ButtonAnimatorsData().Normal);
    }

    lockImage->SetActive(!en && !used && !prim && !sel);
    usedImage->SetActive(used && !prim && !sel);
    useButton->Owner().SetActive(en && sel && !used && !prim);
    tryButton->SetActive(!en && sel && !used && !prim);

    // All three captions are put away first, so that at most one shows and a card that is not
    // selected shows none.
    defaultContainer->SetActive(false);
    useContainer->SetActive(false);
    requiredContainer->SetActive(false);
    if (sel) {
        if (prim) {
            defaultTitle->text = Strings::T("ui.weapons.scroll.default");
            defaultContainer->SetActive(true);
        } else if (en || used) {
            // An enabled gun that is not yet used gets no caption; its use button stands there
            // instead.
            if (used) {
                useContainer->SetActive(true);
                inUseTitle->text = Strings::T("ui.weapons.scroll.in_use");
            }
        } else {
            requiredTitle->text =
                Strings::T("ui.weapons.scroll.reach_level").Format(SupportProperties::Of(type).RequiresLevel);
            requiredContainer->SetActive(true);
        }
    }

    borderImage->Owner().SetActive(sel);
    if (sel) {
        // The order matters: the primary gun keeps its default border even while it is used, and a
        // used gun is never drawn as one still to be fitted.
        borderImage->sprite = prim   ? gun.DefaultBorderSprite
                              : used ? gun.UsedBorderSprite
                              : en   ? gun.UseItBorderSprite
                                     : gun.SelectedLockedBorderSprite;
    }
    // Being enabled is not enough for the bright picture: a gun that could be fitted but is
    // neither selected nor used is drawn with the disabled one.
    iconImage->sprite = sel || prim || used ? gun.EnabledSprite : gun.DisabledSprite;
}

// The event reaches every enabled card, so each one lets other guns pass.
void IconButton::UsePulse(TypeGun gun) {
    if (gun != Type()) return;
    if (auto* const animator = useButton->Owner().Get<StateAnimator>()) {
        animator->SetStates(CrystalResourcesDataManager::ButtonAnimatorsData().Pulse);
    }
}

void TryButton::OnClick() { Owner().Require<RewardedAdvert>().Show(kAdvert, BindTo(*this, &TryButton::Reward)); }

void TryButton::Reward() {
    // The reward is granted from the main thread's queue rather than inside the advert's callback,
    // and the gun is read from the card when that work runs.
    MainThreadQueue::Post(*this, [this] {
        ++GameProperties::Instance().WeaponTries;
        WeaponsManager::SetTemporaryWeapon(Data->type);
        EventManager::EmitEvent(GameEventType::GARAGE_WEAPON_AFTER_CHANGED, Data->type);
    });
}

} // namespace Shardvane::Scenes::GameScene
