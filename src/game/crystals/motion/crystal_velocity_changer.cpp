#include "game/crystals/motion/crystal_velocity_changer.h"

#include "engine/core/random.h"
#include "game/data/battle_properties.h"

#include <stdexcept>

namespace Shardvane::Scenes::GameScene::Crystals {
namespace {

/// Degrees a second of spin for each unit a second of sideways speed.
constexpr float kSpinPerSpeed = -32;
/// How a crystal gathers speed again: each frame its velocity is multiplied by the frame time, this scale and a factor
/// that grows by a step from the first. The product stays far below one for about two seconds, in which the crystal
/// all but stops and only its weight moves it, and then its speed grows quickly back to what it had.
constexpr float kFirstFactor = 1;
constexpr float kFactorStep = 0.2f;
constexpr float kFactorScale = 2.5f;
constexpr float kStill = 1e-5f;

} // namespace

void CrystalVelocityChanger::SetVelocity(TypeVelocityChanger typeChanger, Vec2 velocity) {
    using enum TypeVelocityChanger;
    switch (typeChanger) {
    case WALL: {
        if (IsAccelerating()) AccelerationVelocity.x = -AccelerationVelocity.x;
        // Back into the field, even when a contact is heard twice.
        const Vec2 before = Velocity();
        const float inward = Owner().Point().x > 0 ? -std::abs(before.x) : std::abs(before.x);
        Assign({inward, before.y});
        SetSpin(kSpinPerSpeed * velocity.x);
        break;
    }
    case WALL_IMPULSE: {
        const float x = Owner().Point().x > 0 ? -WALL_IMPULSE_STONE : WALL_IMPULSE_STONE;
        if (IsAccelerating()) {
            AccelerationVelocity.x = x;
        } else {
            Assign({x, Velocity().y});
        }
        break;
    }
    case FLOOR:
    case FLOOR_IMPULSE: BounceOffFloor(); break;
    case FLOOR_DOUBLE: Assign(Vec2(0)); break;
    case ACCELERATION:
    case TELEPORT:
    case CREATE_CHILDREN:
    case SPAWNER: Assign(velocity); break;
    default: throw std::out_of_range("typeChanger");
    }
}

void CrystalVelocityChanger::SetGravityScale(float scale) {
    if (IsSuspended()) {
        _keptGravityScale = scale;
    } else {
        Rb2D().SetGravityScale(scale);
    }
}

void CrystalVelocityChanger::Suspend(Suspension reason) {
    if (!IsSuspended()) {
        RigidBody& body = Rb2D();
        _keptVelocity = body.Velocity();
        _keptGravityScale = body.GravityScale();
        _keptSpin = body.AngularVelocity();
        body.SetVelocity(Vec2(0));
        body.SetGravityScale(0);
        body.SetAngularVelocity(0);
    }
    _suspensions.set(static_cast<std::size_t>(reason));
}

void CrystalVelocityChanger::Lift(Suspension reason) {
    if (!IsSuspended()) return;
    _suspensions.reset(static_cast<std::size_t>(reason));
    if (IsSuspended()) return;
    RigidBody& body = Rb2D();
    body.SetVelocity(_keptVelocity);
    body.SetGravityScale(_keptGravityScale);
    body.SetAngularVelocity(_keptSpin);
}

void CrystalVelocityChanger::Accelerate() {
    _gathering.Stop();
    const Vec2 velocity = Velocity();
    if (glm::length(velocity) <= kStill) return;
    AccelerationVelocity = velocity;
    Assign(glm::normalize(velocity));
    _gathering = StartRoutine(GatherSpeed());
}

Routine CrystalVelocityChanger::GatherSpeed() {
    float factor = kFirstFactor;
    // Bounces on the way may turn it, and change the speed that it is working back to. The count runs on while it
    // hangs, on the velocity that it will get back.
    while (glm::length(Velocity()) < glm::length(AccelerationVelocity)) {
        factor += kFactorStep;
        Assign(factor * Time::Delta() * kFactorScale * Velocity());
        co_await NextFrame();
    }
    AccelerationVelocity = Vec2(0);
}

void CrystalVelocityChanger::Assign(Vec2 velocity) {
    if (IsSuspended()) {
        _keptVelocity = velocity;
    } else {
        Rb2D().SetVelocity(velocity);
    }
}

void CrystalVelocityChanger::SetSpin(float degreesPerSecond) {
    if (IsSuspended()) {
        _keptSpin = degreesPerSecond;
    } else {
        Rb2D().SetAngularVelocity(degreesPerSecond);
    }
}

void CrystalVelocityChanger::BounceOffFloor() {
    const float sideways = Random::Float(-1, 1);
    const float spread = Random::Float(-0.6f, 0.6f);
    const float impulse = BattleProperties::FloorImpulse();
    const Vec2 before = Velocity();
    Vec2 after{before.x + sideways, spread + impulse};
    if (IsAccelerating()) {
        AccelerationVelocity = {AccelerationVelocity.x + sideways, spread + impulse};
        after.y = spread - before.y;
    }
    Assign(after);
    SetSpin(kSpinPerSpeed * after.x);
}

} // namespace Shardvane::Scenes::GameScene::Crystals
