#pragma once

#include "game/battle/projectiles/base_bullet.h"

namespace Shardvane::Scenes::GameScene::Bullets {

/// A bolt that passes through an enemy and, on its far side, splits into a fan of bullets as strong as itself.
class Tesla : public StraightShot {
public:
    Template prefBullet;

    void OnLaunch() override { Damage = DamageOf(TypeGun::TESLA); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void FanOutFrom(Vec2 centre) const;
};

} // namespace Shardvane::Scenes::GameScene::Bullets
