#pragma once

#include "engine/physics/rigid_body.h"
#include "game/game.h"

#include <bitset>

namespace Shardvane::Scenes::GameScene::Crystals {

enum class TypeVelocityChanger {
    WALL,
    WALL_IMPULSE,
    FLOOR,
    FLOOR_IMPULSE,
    FLOOR_DOUBLE,
    ACCELERATION,
    TELEPORT,
    CREATE_CHILDREN,
    SPAWNER,
};

/// Why a crystal hangs in the air.
enum class Suspension { SlideIn, Teleport, Freeze, Pause };

/// The one owner of the motion of a crystal or a stone: how it bounces, when it hangs, and how it gets going again.
///
/// Reasons to hang may overlap in any order. While any holds, the body has neither speed nor weight; the velocity and
/// gravity here are then those that it will get back when the last is lifted, and every rule works on those.
class CrystalVelocityChanger final : public Component {
public:
    static constexpr bool kCopyable = true;
    static constexpr float WALL_IMPULSE_STONE = 0.3f;

    /// The velocity that it is working its way back to; zero when it is not.
    Vec2 AccelerationVelocity{0};

    RigidBody& Rb2D() const { return Owner().Require<RigidBody>(); }

    Vec2 Velocity() const { return IsSuspended() ? _keptVelocity : Rb2D().Velocity(); }
    /// The last four kinds set the velocity given; the others are the arena's bounces.
    void SetVelocity(TypeVelocityChanger typeChanger, Vec2 velocity = Vec2(0));
    /// Degrees a second, anticlockwise; like the velocity, the spin that it gets back while it hangs.
    void SetSpin(float degreesPerSecond);
    float GravityScale() const { return IsSuspended() ? _keptGravityScale : Rb2D().GravityScale(); }
    void SetGravityScale(float scale);

    void Suspend(Suspension reason);
    void Lift(Suspension reason);
    bool IsSuspended() const { return _suspensions.any(); }
    bool IsSuspendedBy(Suspension reason) const { return _suspensions[static_cast<std::size_t>(reason)]; }

    /// All but stops it for a moment, after which it gathers its present speed again. The player gets time to react.
    void Accelerate();
    /// It gathers speed no more, and goes on as it is.
    void StopAccelerating() {
        _gathering.Stop();
        AccelerationVelocity = Vec2(0);
    }
    bool IsAccelerating() const { return !IsSame(AccelerationVelocity, Vec2(0)); }

private:
    void Assign(Vec2 velocity);
    void BounceOffFloor();
    Routine GatherSpeed();

    RoutineHandle _gathering;
    std::bitset<kValuesOf<Suspension>.size()> _suspensions;
    Vec2 _keptVelocity{0};
    float _keptGravityScale = 0;
    float _keptSpin = 0;
};

} // namespace Shardvane::Scenes::GameScene::Crystals
