#pragma once

#include "game/game.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {

/// Whatever has hit points: crystals, stones and bosses.
class IDamagable {
public:
    virtual void SetDamage(int damage) = 0;
    virtual void Die() = 0;

    /// It has run into the unshielded ship, which all but a boss do not survive.
    virtual void OnRammedShip() { Die(); }

protected:
    ~IDamagable() = default;
};

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
