#pragma once

#include "framework/data/with_properties.h"
#include "game/data/constants.h"
#include "game/data/cost_rule.h"

#include <functional>
#include <string>

namespace Shardvane::Data {

/// The levels and prices of all eight guns.
class SupportProperties final : public BaseProperties {
public:
    static constexpr std::string_view NAME = "SUPPORT";

    class Weapon final : public IProperties {
        using enum PersistenceType;
        static constexpr std::string_view kSection = "WEAPON";

    public:
        static constexpr int DEFAULT_RATE = 100;
        static constexpr int DEFAULT_DAMAGE = 1;
        static constexpr int DEFAULT_LINE = 1;
        static constexpr int DEFAULT_ACID_DAMAGE = 1;
        static constexpr std::uint64_t DEFAULT_COST_RATE_FIRE = 300;
        static constexpr std::uint64_t DEFAULT_COST_DAMAGE = 3000;
        static constexpr std::uint64_t DEFAULT_COST_LINE = 80000;

        Weapon(TypeGun type, std::string name, int requiresLevel)
            : Type(type), Name(std::move(name)), RequiresLevel(requiresLevel) {}

        const TypeGun Type;
        const std::string Name;
        const int RequiresLevel;

        CloudInt Rate{kSection, Name + "_SPEED_RATE", Latest, DEFAULT_RATE};
        CloudInt Damage{kSection, Name + "_DAMAGE", Latest, DEFAULT_DAMAGE};
        CloudInt Line{kSection, Name + "_LINE", Latest, DEFAULT_LINE};
        // The levels to go back to after a doubling, or 0.
        CloudInt TempRate{kSection, Name + "_TEMP_SPEED_RATE", Latest, 0};
        CloudInt TempDamage{kSection, Name + "_TEMP_DAMAGE", Latest, 0};
        CloudInt TempLine{kSection, Name + "_TEMP_LINE", Latest, 0};
        CloudInt AcidDamage{kSection, Name + "_ACID_DAMAGE", Latest, DEFAULT_ACID_DAMAGE};
        CloudULong CostDamage{kSection, Name + "_COST_DAMAGE", Highest, DEFAULT_COST_DAMAGE};
        CloudULong CostRateFire{kSection, Name + "_COST_RATE_FIRE", Highest, DEFAULT_COST_RATE_FIRE};
        CloudULong CostShotLine{kSection, Name + "_COST_LINE", Highest, DEFAULT_COST_LINE};
        CloudULong CostAcidDamage{kSection, Name + "_COST_ACID_DAMAGE", Highest, DEFAULT_COST_DAMAGE};
        CloudBool NewWeaponViewed{kSection, Name + "_NEW_WEAPON_VIEWED", Highest, false};

        /// In lower case.
        std::string TypeName() const;
        /// The player has reached its level.
        bool Enabled() const { return WithProperties::Common().Level >= RequiresLevel; }
        /// Volleys in twenty seconds.
        int RateFire() const;
        /// What each tick of acid deals.
        int AcidDamageRate() const { return Saturating::Truncate<int>(AcidDamage * 2.0); }

        std::uint64_t NextCostRateFire() const { return NextCost(CostRateFire, Constants::COEFF_NEXT_COST_RATE_FIRE); }
        std::uint64_t NextCostDamage() const { return NextCost(CostDamage, Constants::COEFF_NEXT_COST_DAMAGE); }
        std::uint64_t NextCostShotLine() const { return NextCost(CostShotLine, Constants::COEFF_NEXT_COST_SHOT_LINE); }
        std::uint64_t NextCostAcidDamage() const {
            return NextCost(CostAcidDamage, Constants::COEFF_NEXT_COST_ACID_DAMAGE);
        }

        PropertyMap ToProperties() const override;
    };

    static SupportProperties& Instance() { return WithProperties::Internal<SupportProperties>(); }
    static Weapon& Of(TypeGun type) { return Instance().Weapons[type]; }

    EnumTable<TypeGun, Weapon> Weapons{{{
        {TypeGun::PRIMARY, "PRIMARY_WEAPON", 0},
        {TypeGun::BULLET, "BULLET_WEAPON", 6},
        {TypeGun::ROCKET, "ROCKET_WEAPON", 11},
        {TypeGun::MORTIRA, "MORTIRA_WEAPON", 16},
        {TypeGun::TESLA, "TESLA_WEAPON", 21},
        {TypeGun::TESLA_O, "TESLA_WEAPON_O", 26},
        {TypeGun::TESLA_G, "TESLA_WEAPON_G", 31},
        {TypeGun::RAIL, "RAIL_WEAPON", 36},
    }}};

    /// Which weapons the garage offers: all of them, from the start. `&Weapon::Enabled` would unlock them by level.
    std::function<bool(const Weapon&)> offerRule = [](const Weapon&) { return true; };

    bool IsEnabled(TypeGun type) const { return offerRule(Weapons[type]); }
    /// The last in the table that is enabled, or null.
    Weapon* LatestEnabledWeapon();
    TypeGun LatestEnabledTypeGun();
    int MaxLevel() const;
    /// The player is in the range of levels whose bosses bring new weapons.
    bool IsHavingNewWeapon() const;

    PropertyMap ToProperties() const override;
};

} // namespace Shardvane::Data
