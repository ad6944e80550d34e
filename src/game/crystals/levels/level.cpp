/*
 * Draws the hit points of crystals from the selected level, by default at a strength that grows
 * faster than the level's number.
 */
#include "game/crystals/levels/level.h"

#include "engine/core/random.h"
#include "framework/data/with_properties.h"

namespace Shardvane::Scenes::GameScene::Crystals::V1 {

int Level::MinCrystalHP() {
    const int hp = DrawStrength(0.5f, 0.8f);
    return hp < 2 ? 1 : hp;
}

int Level::MaxCrystalHP() {
    // The shares begin at 0.8, where those of the lower bound end, so the bounds do not cross.
    const int hp = DrawStrength(0.8f, 1.0f);
    return hp < 1 ? 2 : hp;
}

int Level::DrawStrength(float leastShare, float mostShare, double power) {
    // At level 10 the default power gives about 50.1, and shares from 0.5 to 0.8 then give 26 to
    // 41.
    const double strength = std::pow(static_cast<double>(WithProperties::Common().LevelSelected), power);
    return static_cast<int>(std::ceil(strength * Random::Float(leastShare, mostShare)));
}

} // namespace Shardvane::Scenes::GameScene::Crystals::V1
