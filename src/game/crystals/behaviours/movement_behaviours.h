#pragma once

#include "game/crystals/base_crystal_component.h"
#include "game/crystals/motion/crystal_velocity_changer.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {

/// Every four seconds it shrinks to nothing and grows again, at rest and with the weight that it first had, somewhere
/// high up, unless it is level with the ship.
class CanTeleportComponent final : public OfKind<CrystalComponentType::CAN_TELEPORT> {
public:
    static constexpr float MIN_Y = 1;
    static constexpr float MAX_Y = 4;
    static constexpr std::string_view prefParticTeleportToZero = "Prefabs/Particles/TeleportToZero";
    static constexpr std::string_view prefParticTeleportToOne = "Prefabs/Particles/TeleportToOne";

    /// Seconds that it takes to shrink, and as many to grow.
    static constexpr float _timerCast = 0.5f;
    /// Seconds between two teleports.
    static constexpr float _minTimeTeleport = 4;
    static constexpr float _maxTimeTeleport = 4;

    /// Where a teleport may take it: within most of the field's width, and in its upper part.
    static Vec2 DrawTarget();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void OnFreeze() { _velocityChanger->Suspend(Suspension::Freeze); }
    void OnThaw() { _velocityChanger->Lift(Suspension::Freeze); }
    /// Neither paused nor frozen.
    bool IsRunning() const;
    bool IsFarFromShip() const;
    Routine Behave();
    Routine Teleport();
    Routine Rescale(float to);

    Handle<CrystalVelocityChanger> _velocityChanger;
    /// The weight that it woke with, which every teleport gives it back.
    float DEFAULT_GRAVITY_SCALE = 0;
    Vec3 _defScale{1};
};

/// Falls four times as hard, and leaves the floor twice as fast.
class ExtraMoveComponent final : public OfKind<CrystalComponentType::EXTRA_MOVE> {
public:
    static constexpr float GRAVITY_TIMES = 4;

private:
    void OnStart() override;
    void OnTriggerExit(Collider& other) override;
};

/// Hangs the crystal in ice for as long as the freezing bonus runs, within the ship's sight, and out of its way when it
/// was there as the freeze began. Thawed, it gathers its old speed again.
class FreezingBehaviourComponent final : public OfKind<CrystalComponentType::FREEZING_BEHAVIOUR> {
private:
    void OnEnable() override;

    void OnBegin();
    void OnProgress();
    void OnEnd();
    /// For a crystal that comes onto the field while the freeze runs.
    Routine FreezeLatecomer();
    /// Only one that was on the field as the freeze began is lifted out of the ship's way.
    void Freeze(bool liftsFromShip);
    Routine MoveTo(Vec2 target);
    void ShowIce(bool shown);
    Routine FadeSnow(bool in);

    bool _isActivated = false;
    bool _frozen = false;
    bool _latecomer = false; // once a latecomer, it waits for no freeze again
    RoutineHandle _activation, _moving, _animation;
};

/// After a tutorial step the crystal gathers its speed gently, and the ship leaves time alone meanwhile.
class SlowMotionBehaviourComponent final : public OfKind<CrystalComponentType::SLOW_MOTION_BEHAVIOUR> {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClose();
    Routine HoldTime(Handle<CrystalVelocityChanger> changer);
    void Release();

    bool _holdsTime = false;
};

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
