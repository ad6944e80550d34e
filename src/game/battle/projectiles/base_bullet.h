#pragma once

#include "engine/core/resources.h"
#include "framework/components/pool_manager.h"
#include "game/data/base_game_object.h"
#include "game/data/vocabulary.h"

namespace Shardvane::Scenes::GameScene::Bullets {

/// A shot. It hurts nothing itself: whatever it touches while it is tagged "BULLET" takes its `Damage`.
class BaseBullet : public BaseGameObject, public IPoolObject {
public:
    /// One from the pool, unturned, at that place.
    template <class Projectile>
    static Projectile& Launch(Template source, Vec3 position) {
        Projectile& projectile = *PoolManager::GetOrCreate<Projectile>(source);
        projectile.Owner().local.position = position;
        projectile.Owner().local.rotation = 0;
        projectile.OnLaunch();
        return projectile;
    }

    int Damage = 0;

    void SetEnabled() override;
    void SetDisabled() override;
    void New() override { _moving = true; }
    void Stop() override { _moving = false; }
    void Continue() override { _moving = true; }

    /// Begins each use, once it is in place: nothing of an earlier shot may be left.
    virtual void OnLaunch() {}

protected:
    /// The weapon's present damage level times its coefficient.
    static int DamageOf(TypeGun weapon);

    /// Scaled seconds of this frame; none during a pause.
    float FlightTime() const { return _moving ? Time::Delta() : 0; }
    void PointAlong(Vec2 direction);
    void Burst(Template effect) const { Instantiate(effect, Owner().Position()); }

private:
    bool _moving = true;
};

/// Flies straight towards a point, and ends when it leaves the field.
class StraightShot : public BaseBullet {
public:
    /// The burst where it meets an enemy.
    Template shrapnelGO;

    void SetTarget(Vec2 target, Vec2 direction);

private:
    void OnFrame() override;

    Vec3 _targetMove;
};

} // namespace Shardvane::Scenes::GameScene::Bullets
