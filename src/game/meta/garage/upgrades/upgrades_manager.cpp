/*
 * Sells garage upgrades and doubles weapon values for a battle, driven by one table with a row for
 * each kind. A row holds the step, the maximum and small functions that return references into the
 * live properties, so that a value is read and written through the same entry. Buying checks the
 * row, spends the coins and applies a step. Doubling keeps the old value in a second field of the
 * weapon and queues the gun and kind, and the restore copies the old value back. A saved value of
 * zero means that no doubling is pending.
 */
#include "game/meta/garage/upgrades/upgrades_manager.h"

#include "framework/common/event_manager.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/data/saturating.h"
#include "game/data/ship_properties.h"
#include "game/data/support_properties.h"
#include "online/storage_manager.h"

#include <limits>
#include <stdexcept>

namespace Shardvane::Scenes::GameScene {

// The same event that Announce emits for this gun and kind once a step is done.
std::string BuyData::PurchaseEvent() const { return GameEventType::GARAGE_BUY_UPGRADE_BY(type, upgrade); }

std::string BuyData::ClickEvent() const { return GameEventType::GARAGE_CLICK_BUY_UPGRADE_BY(type, upgrade); }

namespace Improvements {
namespace {

using Weapon = SupportProperties::Weapon;

/// One kind of upgrade: where its value and price are kept, and which value a doubling acts on.
struct Rule {
    int delta;
    int maximum;
    // Gives a reference, so that ApplyStep can write through it. The two coin rows ignore the gun,
    // as they keep one value for all guns.
    CloudInt& (*value)(TypeGun);
    CloudULong& (*price)(TypeGun);
    // ApplyStep calls this after the value has grown and stores the result through `price`.
    std::uint64_t (*nextPrice)(TypeGun);
    /// The weapon's value that a doubling doubles, and where it keeps the value to go back to; null for none.
    CloudInt Weapon::*doubled;
    // Null exactly where `doubled` is null, which lets ApplyStep test this one alone.
    CloudInt Weapon::*saved;
};

Weapon& WeaponOf(TypeGun type) { return SupportProperties::Of(type); }

// clang-format off
const EnumTable<TypeUpgrade, Rule> kRules{{{
    {.delta = UpgradesManager::DELTA_COINS, .maximum = UpgradesManager::MAX_COINS,
     .value = [](TypeGun) -> CloudInt& { return ShipProperties::Instance().Coins; },
     .price = [](TypeGun) -> CloudULong& { return GameProperties::Instance().CostCoins; },
     .nextPrice = [](TypeGun) { return GameProperties::Instance().NextCostCoins(); },
     .doubled = &Weapon::Rate, .saved = &Weapon::TempRate},
    {.delta = UpgradesManager::DELTA_OFF_COINS, .maximum = UpgradesManager::MAX_OFF_COINS,
     .value = [](TypeGun) -> CloudInt& { return ShipProperties::Instance().OffCoins; },
     .price = [](TypeGun) -> CloudULong& { return GameProperties::Instance().CostOffCoins; },
     .nextPrice = [](TypeGun) { return GameProperties::Instance().NextCostOffCoins(); },
     .doubled = &Weapon::Rate, .saved = &Weapon::TempRate},
    {.delta = UpgradesManager::DELTA_RATE, .maximum = UpgradesManager::MAX_RATE,
     .value = [](TypeGun type) -> CloudInt& { return WeaponOf(type).Rate; },
     .price = [](TypeGun type) -> CloudULong& { return WeaponOf(type).CostRateFire; },
     .nextPrice = [](TypeGun type) { return WeaponOf(type).NextCostRateFire(); },
     .doubled = &Weapon::Rate, .saved = &Weapon::TempRate},
    {.delta = UpgradesManager::DELTA_DAMAGE, .maximum = UpgradesManager::MAX_DAMAGE,
     .value = [](TypeGun type) -> CloudInt& { return WeaponOf(type).Damage; },
     .price = [](TypeGun type) -> CloudULong& { return WeaponOf(type).CostDamage; },
     .nextPrice = [](TypeGun type) { return WeaponOf(type).NextCostDamage(); },
     .doubled = &Weapon::Damage, .saved = &Weapon::TempDamage},
    {.delta = UpgradesManager::DELTA_LINES, .maximum = UpgradesManager::MAX_LINE,
     .value = [](TypeGun type) -> CloudInt& { return WeaponOf(type).Line; },
     .price = [](TypeGun type) -> CloudULong& { return WeaponOf(type).CostShotLine; },
     .nextPrice = [](TypeGun type) { return WeaponOf(type).NextCostShotLine(); },
     .doubled = &Weapon::Line, .saved = &Weapon::TempLine},
    {.delta = UpgradesManager::DELTA_ACID_DAMAGE, .maximum = UpgradesManager::MAX_ACID_DAMAGE,
     .value = [](TypeGun type) -> CloudInt& { return WeaponOf(type).AcidDamage; },
     .price = [](TypeGun type) -> CloudULong& { return WeaponOf(type).CostAcidDamage; },
     .nextPrice = [](TypeGun type) { return WeaponOf(type).NextCostAcidDamage(); },
     .doubled = nullptr, .saved = nullptr},
}}};
// clang-format on

const Rule& RuleOf(TypeUpgrade kind) {
    // An empty name is taken as a kind outside the enumeration, which must be refused before it
    // indexes the table.
    if (NameOf(kind).empty()) throw std::out_of_range(fmt::format("no upgrade of kind {}", static_cast<int>(kind)));
    return kRules[kind];
}

// For callers that go on to use the member pointers: acid damage has null ones, so it throws here
// before they are applied to a weapon.
const Rule& DoublingRuleOf(TypeUpgrade kind) {
    const Rule& rule = RuleOf(kind);
    if (!rule.doubled) throw std::out_of_range(fmt::format("{} cannot be doubled", NameOf(kind)));
    return rule;
}

// Adds in 64 bits and caps at the largest int, since overflow of a signed int is undefined.
// Doubling 1,500,000,000 gives 2,147,483,647. Only the upper end is capped, which is enough for
// the table's steps, all of them positive.
int Plus(int value, int delta) {
    const std::int64_t sum = std::int64_t{value} + delta;
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

// Callers store the new value first, so a listener that reads it back sees the change. The general
// event goes out before the one of this row.
void Announce(TypeGun type, TypeUpgrade kind) {
    EventManager::EmitEvent(GameEventType::GARAGE_BUY_UPGRADE);
    EventManager::EmitEvent(GameEventType::GARAGE_BUY_UPGRADE_BY(type, kind));
}

} // namespace

std::uint64_t UpgradesManager::Price(TypeGun type, TypeUpgrade kind) { return RuleOf(kind).price(type); }

int UpgradesManager::Delta(TypeUpgrade kind) { return RuleOf(kind).delta; }

int UpgradesManager::MaxValue(TypeUpgrade kind) { return RuleOf(kind).maximum; }

int UpgradesManager::Value(TypeGun type, TypeUpgrade kind) { return RuleOf(kind).value(type); }

// Looks at the coins alone, and a balance equal to the price is enough. The maximum and the gun
// are left to IsActive.
bool UpgradesManager::CanUpgrade(TypeGun type, TypeUpgrade kind) {
    return GameProperties::Instance().Coins() >= Price(type, kind);
}

// True when the primary gun's coins, damage and rate steps are all too dear. Maximums are not
// looked at, so a row that is past its own but affordable still makes this false.
bool UpgradesManager::RequiresMoney() {
    using enum TypeUpgrade;
    return !CanUpgrade(TypeGun::PRIMARY, COINS) && !CanUpgrade(TypeGun::PRIMARY, DAMAGE) &&
           !CanUpgrade(TypeGun::PRIMARY, RATE);
}

// The value is compared as it stands before the step: damage of 100 against a maximum of 100 still
// sells, becomes 101 and closes the row. A doubled value counts too, so a rate of 2000 doubled to
// 4000 is past 3500 and closes the rate row until the restore.
bool UpgradesManager::IsActive(TypeGun type, TypeUpgrade kind) {
    return CanUpgrade(type, kind) && Value(type, kind) <= MaxValue(kind) &&
           SupportProperties::Instance().IsEnabled(type);
}

// Checks neither the coins nor the maximum and charges nothing; a caller that sells the step does
// that first, as Buy does.
void UpgradesManager::ApplyStep(TypeGun type, TypeUpgrade kind) {
    const Rule& rule = RuleOf(kind);
    // Kept as a reference because its address is compared below. For the coin rows it is the
    // ship's value and not the weapon's rate that they double, so a coin step leaves the saved
    // rate alone.
    CloudInt& value = rule.value(type);
    value = Plus(value, rule.delta);
    // The restore puts the saved value back, which must not take this step with it.
    if (rule.saved && &value == &(WeaponOf(type).*rule.doubled)) {
        CloudInt& saved = WeaponOf(type).*rule.saved;
        // With a rate of 20 doubled to 40, a step of 2 makes the rate 42 and the saved value 22,
        // which the restore then gives back.
        if (saved != 0) saved = Plus(saved, rule.delta);
    }
    rule.price(type) = rule.nextPrice(type);
    StorageManager::RequestSave();
    Announce(type, kind);
}

bool UpgradesManager::Buy(TypeGun type, TypeUpgrade kind) {
    if (!IsActive(type, kind)) return false;
    // Charged before the step, because ApplyStep replaces the price with that of the next one.
    GameProperties::Instance().SpendCoins(Price(type, kind));
    ApplyStep(type, kind);
    return true;
}

bool UpgradesManager::CanDouble(TypeUpgrade kind) { return RuleOf(kind).doubled != nullptr; }

// Kinds that double the same weapon value share its saved field: once the coins row has doubled a
// gun's rate, the off-coins and rate rows of that gun answer true as well.
bool UpgradesManager::HasTemporaryDouble(TypeGun type, TypeUpgrade kind) {
    // CanDouble must come first, as acid has no saved field to read. The dot binds tighter than
    // `.*`, so the member pointer is fetched from the rule and then applied to the weapon.
    return CanDouble(kind) && WeaponOf(type).*RuleOf(kind).saved != 0;
}

bool UpgradesManager::SetTemporaryUpgrade(TypeGun type, TypeUpgrade kind) {
    const Rule& rule = DoublingRuleOf(kind);
    // A second doubling would save the doubled value as the one to go back to, and so keep the first for good.
    if (HasTemporaryDouble(type, kind)) return false;
    Weapon& weapon = WeaponOf(type);
    CloudInt& value = weapon.*rule.doubled;
    ToRestore().push_back({type, kind});
    // Must come before the doubling overwrites the value: a rate of 20 is kept here while 40 goes
    // into play.
    weapon.*rule.saved = value.Value;
    value = Plus(value, value);
    StorageManager::RequestSave();
    return true;
}

// A second call finds the saved value at zero and changes nothing. The announcement is left to the
// caller.
void UpgradesManager::RestoreTemporaryUpgrade(TypeGun type, TypeUpgrade kind) {
    const Rule& rule = DoublingRuleOf(kind);
    Weapon& weapon = WeaponOf(type);
    CloudInt& saved = weapon.*rule.saved;
    if (saved == 0) return;
    weapon.*rule.doubled = saved.Value;
    // Marks the doubling as over. Left set, it would make SetTemporaryUpgrade refuse the next one.
    saved = 0;
}

void UpgradesManager::Restore() {
    std::vector<Doubling>& doublings = ToRestore();
    if (!doublings.empty()) {
        // The list is emptied before the first event goes out, so a listener that doubles again
        // adds to a fresh list and not to the one being walked.
        for (const auto [type, kind] : std::exchange(doublings, {})) {
            RestoreTemporaryUpgrade(type, kind);
            Announce(type, kind);
        }
        StorageManager::RequestSave();
        return;
    }
    // What an earlier run left doubled.
    for (const Weapon& weapon : SupportProperties::Instance().Weapons) {
        using enum TypeUpgrade;
        // With the list empty, the saved fields alone tell what to undo.
        if (weapon.TempDamage != 0) RestoreTemporaryUpgrade(weapon.Type, DAMAGE);
        // Also covers a rate doubled through a coin row, since those rows save into the same
        // field.
        if (weapon.TempRate != 0) RestoreTemporaryUpgrade(weapon.Type, RATE);
        if (weapon.TempLine != 0) RestoreTemporaryUpgrade(weapon.Type, LINE);
    }
}

void UpgradesManager::OnCreate() {
    // A further manager does not become the instance and loads no pictures.
    if (!BecomeInstanceIfFirst()) return;
    for (const TypeUpgrade kind : kValuesOf<TypeUpgrade>) {
        // The path ends in the kind's name, so a new kind needs a picture of that name in both
        // folders.
        Sprites[kind] = Sprite::Load(fmt::format("Image/NewSprite/improvements/icons/{}", NameOf(kind)));
    }
    for (const TypeUpgrade kind : kValuesOf<TypeUpgrade>) {
        IconSprites[kind] = Sprite::Load(fmt::format("Image/NewSprite/improvements/upgrades/{}", NameOf(kind)));
    }
}

} // namespace Improvements
} // namespace Shardvane::Scenes::GameScene
