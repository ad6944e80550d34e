/*
 * Builds event names from enumeration names, so renaming a gun or an upgrade value changes the
 * events too.
 */
#include "game/data/game_event_type.h"

namespace Shardvane::Scenes {

std::string GameEventType::GARAGE_BUY_UPGRADE_BY(TypeGun typeGun, TypeUpgrade typeUpgrade) {
    return fmt::format("BUY_UPGRADE_BY_{}_{}", NameOf(typeGun), NameOf(typeUpgrade));
}

std::string GameEventType::GARAGE_CLICK_BUY_UPGRADE_BY(TypeGun typeGun, TypeUpgrade typeUpgrade) {
    // Extends the purchase event's name, so both stay in step when its format changes.
    return "CLICK_" + GARAGE_BUY_UPGRADE_BY(typeGun, typeUpgrade);
}

std::string GameEventType::GARAGE_GUIDE_BUTTON_BY(TypeGun typeGun) {
    return fmt::format("GARAGE_GUIDE_BUTTON_BY_{}", NameOf(typeGun));
}

} // namespace Shardvane::Scenes
