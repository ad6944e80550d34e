#pragma once

#include "game/crystals/base_crystal_component.h"
#include "game/crystals/motion/crystal_velocity_changer.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {

/// Every four seconds it shrinks to nothing and grows again somewhere high up, unless it is level with the ship.
class CanTeleportComponent final : public OfKind<CrystalComponentType::CAN_TELEPORT> {
public:
    static constexpr float MIN_Y = 1;
    static constexpr float MAX_Y = 4;
    static constexpr std::string_view prefParticTeleportToZero = "Prefabs/Particles/TeleportToZero";
    static constexpr std::string_view prefParticTeleportToOne = "Prefabs/Particles/TeleportToOne";

private:
    void OnCreate() override { _velocityChanger = Owner().Require<CrystalVelocityChanger>(); }
    void OnEnable() override;
    void OnStart() override;

    void OnFreeze();
    void OnThaw() { _velocityChanger->Lift(Suspension::Freeze); }
    bool IsRunning() const;
    Routine Behave();
    Routine Teleport();
    Routine Rescale(std::string_view effect, float from, float to);

    Handle<CrystalVelocityChanger> _velocityChanger;
    Vec3 _defScale{1};
};

/// Falls four times as hard, and leaves the floor twice as fast.
class ExtraMoveComponent final : public OfKind<CrystalComponentType::EXTRA_MOVE> {
private:
    void OnStart() override;
    void OnTriggerExit(Collider& other) override;
};

/// Hangs the crystal in ice for as long as the freezing bonus runs, within the ship's sight and out of its way.
class FreezingBehaviourComponent final : public OfKind<CrystalComponentType::FREEZING_BEHAVIOUR> {
private:
    void OnEnable() override;

    void OnBegin();
    void OnProgress();
    void OnEnd();
    Routine FreezeLatecomer();
    void Freeze();
    void ShowIce(bool shown);
    Routine FadeSnow(bool in);

    bool _isActivated = false;
    RoutineHandle _animation;
};

/// After a tutorial step the crystal gathers its speed gently, and the ship leaves time alone meanwhile.
class SlowMotionBehaviourComponent final : public OfKind<CrystalComponentType::SLOW_MOTION_BEHAVIOUR> {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClose();
    Routine HoldTime(Handle<CrystalVelocityChanger> changer);

    bool _holdsTime = false;
};

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
