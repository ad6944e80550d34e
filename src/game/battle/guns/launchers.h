#pragma once

#include "game/battle/guns/base_gun.h"

/// The guns whose projectiles find their own way.
namespace Shardvane::Scenes::GameScene::Guns {

class GunRocket final : public BaseGun {
public:
    static constexpr float OFFSET_SPAWN_X = 2;
    static constexpr float OFFSET_SPAWN_Y_LOCAL = 5;

    TypeGun CurrentTypeGun() const override { return TypeGun::ROCKET; }
    void Init(Template bp, Sprite sprite) override;

    // Rockets do not spray.
    void BulletSpray() override {}
    void End_BulletSpray() override {}

private:
    void Fire(int line) override;
    /// Each rocket makes its own.
    void PlaySound() const override {}

    Row spawnRocketPosition;
};

/// The bullet spray widens its blasts by half.
class GunMortira final : public BaseGun {
public:
    static constexpr float OFFSET_SPAWN_X = 2;
    static constexpr float OFFSET_SPAWN_Y = 1;

    TypeGun CurrentTypeGun() const override { return TypeGun::MORTIRA; }
    void Init(Template bp, Sprite sprite) override;
    void BulletSpray() override;
    void End_BulletSpray() override;

private:
    void Fire(int line) override;

    Row spawnBombPosition;
    Template prefBombExpl;
    Template prefBombExplBonus;
};

} // namespace Shardvane::Scenes::GameScene::Guns
