#pragma once

#include "game/game.h"

// The names of these values are parts of stored keys, event names and resource paths.

namespace Shardvane::Scenes::Loading {

/// `PRIMARY` is the ship's own gun; as a choice of support gun it means none.
enum class TypeGun { PRIMARY = -1, BULLET, ROCKET, MORTIRA, TESLA, TESLA_O, TESLA_G, RAIL };

/// The first two improve the ship, the others one weapon.
enum class TypeUpgrade { COINS, OFF_COINS, RATE, DAMAGE, LINE, ACID };

} // namespace Shardvane::Scenes::Loading

namespace Shardvane::Bonuses {

enum class TypeBonus {
    A_MAGNET,
    MAGNET,
    HIT_TO_COINS,
    ONE_HIT_STONE,
    SHIELD,
    BULLET_SPRAY,
    FAST_SPEED_RATE,
    SUPPORT,
    LIGHTING,
    BOMB,
    SLOW_SPEED,
    SLOW_SPEED_RATE,
    BIG_MODELS,
    FREEZING,
    DOUBLE_SUPPORT,
};

} // namespace Shardvane::Bonuses

namespace Shardvane::Scenes::GameScene::Crystals {

enum class TypeCrystalColors { RED, GREEN, BLUE, VIOLET, YELLOW, RICH };

} // namespace Shardvane::Scenes::GameScene::Crystals

namespace Shardvane {

/// The value is also the coin's weight in its price. `COIN_ALMAZ` is a gem.
enum class TypeCoin { NONE, COIN_SMALL, COIN, COIN_ALMAZ };

} // namespace Shardvane
