#pragma once

#include "game/battle/guns/base_gun.h"

namespace Shardvane::Scenes::GameScene::Guns {

/// A gun whose lines fan out slightly, each from its own spawn point towards its own target far above.
/// The bullet spray gives it two more.
class AimedGun : public BaseGun {
public:
    void Init(Template bp, Sprite sprite) override;
    void BulletSpray() override { UseLines(_ownLines + kSprayLines); }
    void End_BulletSpray() override { UseLines(_ownLines); }

protected:
    /// In the gun's own units.
    struct Layout {
        const char* holder;
        float spawnSpacing;
        float spawnHeight;
        float targetSpacing;
        float targetHeight;
    };

    /// The rail's and the tesla's, twice as far apart as the bullets'.
    static constexpr Layout kWide{
        .holder = "SpawnerTesla", .spawnSpacing = 2, .spawnHeight = 3, .targetSpacing = 10, .targetHeight = 300};

    explicit AimedGun(Layout layout) : _layout(layout) {}

private:
    static constexpr int kSprayLines = 2;

    void Fire(int line) final { Shoot(spawnBulletLine[line], Vec2(targetBulletLine[line])); }
    virtual void Shoot(Vec3 from, Vec2 target) const = 0;
    void UseLines(int count);

    Layout _layout;
    Row spawnBulletLine;
    Row targetBulletLine;
    int _ownLines = 0;
};

class GunBullet : public AimedGun {
public:
    // The spacing and the height of its rows of spawn points and targets.
    static constexpr float offsetSpawnX_local = 1;
    static constexpr float offsetSpawnY_local = 3;
    static constexpr float offsetTargetX_local = 5;
    static constexpr float offsetTargetY_local = 300;

    GunBullet()
        : AimedGun({.holder = "SpawnerBullet",
                    .spawnSpacing = offsetSpawnX_local,
                    .spawnHeight = offsetSpawnY_local,
                    .targetSpacing = offsetTargetX_local,
                    .targetHeight = offsetTargetY_local}) {}
    TypeGun CurrentTypeGun() const override { return TypeGun::BULLET; }

private:
    void Shoot(Vec3 from, Vec2 target) const override;
};

class GunPrimary final : public GunBullet {
public:
    TypeGun CurrentTypeGun() const override { return TypeGun::PRIMARY; }
};

class GunTesla_G final : public GunBullet {
public:
    TypeGun CurrentTypeGun() const override { return TypeGun::TESLA_G; }
};

class GunTesla_O final : public GunBullet {
public:
    TypeGun CurrentTypeGun() const override { return TypeGun::TESLA_O; }
};

class GunTesla final : public AimedGun {
public:
    GunTesla() : AimedGun(kWide) {}
    TypeGun CurrentTypeGun() const override { return TypeGun::TESLA; }

private:
    void Shoot(Vec3 from, Vec2 target) const override;
};

class GunRail final : public AimedGun {
public:
    GunRail() : AimedGun(kWide) {}
    TypeGun CurrentTypeGun() const override { return TypeGun::RAIL; }

private:
    void Shoot(Vec3 from, Vec2 target) const override;
};

} // namespace Shardvane::Scenes::GameScene::Guns
