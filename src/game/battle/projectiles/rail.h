#pragma once

#include "game/battle/projectiles/base_bullet.h"

namespace Shardvane::Scenes::GameScene::Bullets {

/// A beam that stays for a moment and hurts every enemy that enters it.
class Rail final : public BaseBullet {
public:
    /// Seconds that it stays.
    float timerDisable = 0.3f;

    void SetTarget(Vec2 direction) { PointAlong(direction); }

    void OnLaunch() override;

private:
    /// It joins no collection, so a pause does not reach it.
    void OnEnable() override { StartRoutine(Fade()); }

    Routine Fade();
};

} // namespace Shardvane::Scenes::GameScene::Bullets
