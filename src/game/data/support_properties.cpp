/*
 * Derives names, firing rates and the range of unlocking levels from the table of guns, and
 * reports the guns' levels. What counts as enabled is left to offerRule.
 */
#include "game/data/support_properties.h"

#include <algorithm>
#include <cctype>

namespace Shardvane::Data {

std::string SupportProperties::Weapon::TypeName() const {
    std::string name(NameOf(Type));
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

int SupportProperties::Weapon::RateFire() const {
    // Dividing as float keeps the fraction until Truncate drops it.
    return Saturating::Truncate<int>(static_cast<float>(Rate.Value) / Constants::COEFF_DAMAGE[Type]);
}

PropertyMap SupportProperties::Weapon::ToProperties() const {
    return {
        {Name + "_DAMAGE", std::to_string(Damage.Value)},
        {Name + "_RATE", std::to_string(Rate.Value)},
        {Name + "_LINE", std::to_string(Line.Value)},
        {Name + "_ACID_DAMAGE", std::to_string(AcidDamage.Value)},
    };
}

SupportProperties::Weapon* SupportProperties::LatestEnabledWeapon() {
    Weapon* latest = nullptr;
    for (Weapon& weapon : Weapons) {
        // Later matches overwrite earlier ones, so table order decides, not RequiresLevel.
        if (IsEnabled(weapon.Type)) latest = &weapon;
    }
    return latest;
}

TypeGun SupportProperties::LatestEnabledTypeGun() {
    const Weapon* latest = LatestEnabledWeapon();
    return latest ? latest->Type : TypeGun::PRIMARY;
}

int SupportProperties::MaxLevel() const {
    // With the present table this is 36, from RAIL.
    return std::ranges::max_element(Weapons, {}, &Weapon::RequiresLevel)->RequiresLevel;
}

bool SupportProperties::IsHavingNewWeapon() const {
    const int level = WithProperties::Common().Level;
    // Both ends count: level 36 is still in the range, 37 is not.
    return level >= Constants::BOSS_HAPPENED_EACH_LEVEL && level <= MaxLevel();
}

PropertyMap SupportProperties::ToProperties() const {
    PropertyMap properties;
    // merge skips keys already present; each weapon's Name prefix keeps them distinct.
    for (const Weapon& weapon : Weapons) properties.merge(weapon.ToProperties());
    return properties;
}

} // namespace Shardvane::Data
