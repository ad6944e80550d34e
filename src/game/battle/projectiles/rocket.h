#pragma once

#include "game/battle/projectiles/base_bullet.h"

namespace Shardvane::Scenes::GameScene::Bullets {

/// Homes on the enemy that is nearest when it is fired. If that one dies first, it flies on out of the field.
class Rocket final : public BaseBullet {
public:
    static constexpr float DEFAULT_COEFF_SPEED = 1;

    Template prefExplRocket;
    float coeffBonus = 1;

    void OnLaunch() override;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Handle<Object> NearestEnemy() const;

    Handle<Object> _target;
    Vec3 _lastDirectionToTarget; // the far point that it makes for without a target
};

} // namespace Shardvane::Scenes::GameScene::Bullets
