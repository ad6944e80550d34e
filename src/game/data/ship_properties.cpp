/*
 * Turns the stored gun numbers into valid TypeGun values.
 */
#include "game/data/ship_properties.h"

namespace Shardvane::Data {
namespace {

// A stored 2 gives MORTIRA and -1 gives PRIMARY; 7 has no enumerator, so it falls back to PRIMARY.
TypeGun GunNumbered(int number) {
    const auto gun = static_cast<TypeGun>(number);
    return NameOf(gun).empty() ? TypeGun::PRIMARY : gun;
}

} // namespace

TypeGun ShipProperties::Support_TypeGun() const { return GunNumbered(Support_Gun); }

TypeGun ShipProperties::TempSupport_TypeGun() const { return GunNumbered(TempSupport_Gun); }

PropertyMap ShipProperties::ToProperties() const {
    // Reports the raw stored number, without that fallback.
    return {{"OFF_COINS", std::to_string(OffCoins.Value)}, {"SUPPORT_GUN", std::to_string(Support_Gun.Value)}};
}

} // namespace Shardvane::Data
