/*
 * Sets a beam's damage at launch and disposes of it after a fixed time.
 */
#include "game/battle/projectiles/rail.h"

#include "game/data/ship_properties.h"

namespace Shardvane::Scenes::GameScene::Bullets {

void Rail::OnLaunch() {
    const float damage = static_cast<float>(DamageOf(TypeGun::RAIL)) * static_cast<float>(ShipProperties::Line());
    // Integer halving drops the remainder: 3 times 5 gives 15, then 7.
    Damage = Saturating::Truncate<int>(damage) / 2;
}

Routine Rail::Fade() {
    co_await Seconds(timerDisable);
    Dispose();
}

} // namespace Shardvane::Scenes::GameScene::Bullets
