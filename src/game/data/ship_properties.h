#pragma once

#include "game/data/support_properties.h"

namespace Shardvane::Data {

/// The ship's own upgrades and its choice of support gun.
class ShipProperties final : public BaseProperties {
    using enum PersistenceType;
    static constexpr std::string_view kSection = "SHIP";

public:
    static constexpr std::string_view NAME = "ship";
    static constexpr int DEFAULT_COINS = 100;
    static constexpr int DEFAULT_OFF_COINS = 100;
    static constexpr int DEFAULT_SELECTED_SUPPORT = -1;

    static ShipProperties& Instance() { return WithProperties::Internal<ShipProperties>(); }

    /// What a coin of weight 1 is worth.
    CloudInt Coins{kSection, "SHIP_COINS", Latest, DEFAULT_COINS};
    CloudInt OffCoins{kSection, "SHIP_OFF_COINS", Latest, DEFAULT_OFF_COINS};
    CloudInt Support_Gun{kSection, "SUPPORT_GUN", Latest, DEFAULT_SELECTED_SUPPORT};
    /// The gun to go back to after a trial.
    CloudInt TempSupport_Gun{kSection, "SUPPORT_TEMP_GUN", Latest, DEFAULT_SELECTED_SUPPORT};

    /// A stored number that names no gun reads as none.
    TypeGun Support_TypeGun() const;
    void SetSupport_TypeGun(TypeGun type) { Support_Gun = static_cast<int>(type); }
    TypeGun TempSupport_TypeGun() const;
    void SetTempSupport_TypeGun(TypeGun type) { TempSupport_Gun = static_cast<int>(type); }

    bool HasSupport() const { return !IsUsed(TypeGun::PRIMARY); }
    bool IsUsed(TypeGun type) const { return type == Support_TypeGun(); }
    std::string_view Support_TypeGunName() const { return NameOf(Support_TypeGun()); }

    // The levels of the ship's own gun.
    static int& Damage() { return SupportProperties::Of(TypeGun::PRIMARY).Damage.Value; }
    static int& Rate() { return SupportProperties::Of(TypeGun::PRIMARY).Rate.Value; }
    static int& Line() { return SupportProperties::Of(TypeGun::PRIMARY).Line.Value; }

    PropertyMap ToProperties() const override;
};

} // namespace Shardvane::Data
