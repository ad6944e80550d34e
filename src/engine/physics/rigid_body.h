#pragma once

#include "engine/core/object.h"

namespace Engine {

enum class BodyType {
    /// Moved by its velocity, by gravity, by forces and by what it runs into.
    Dynamic,
    /// Moved by its velocity and by code alone. It pushes dynamic bodies out of its way.
    Kinematic,
    /// Moved by code alone.
    Static,
};

/// Lets physics move its object, in world units and seconds. Code may move the object too, and the body goes on from
/// there. Everything here may be used at any time; an inactive body keeps its velocity until it is active again.
class RigidBody final : public Component {
public:
    static constexpr bool kCopyable = true;

    explicit RigidBody(BodyType type = BodyType::Dynamic) : _type(type) {}

    BodyType Type() const { return _type; }
    void SetType(BodyType type) { _type = type; }

    /// A body that is not simulated stays where it is, keeps its velocity, and its object's colliders make no contacts.
    /// Those that they had neither end nor enter again: they go on when it does.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated) { _simulated = simulated; }

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    /// Degrees a second, anticlockwise.
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }
    /// The object's turn in the world, in degrees.
    float Rotation() const { return Owner().Rotation(); }
    void SetRotation(float degrees) { Owner().SetRotation(degrees); }
    /// Physics then never turns it.
    void SetFixedRotation(bool fixed) { _fixedRotation = fixed; }

    void SetMass(float mass) { _mass = std::max(mass, kLeastMass); }
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }
    /// Each step divides the velocity by 1 + drag x the step's length.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }
    void SetAngularDrag(float drag) { _angularDrag = drag; }

    // These three affect dynamic bodies only.

    /// Acts for the body's next step: the velocity changes by force x the step's length / mass.
    void AddForce(Vec2 force);
    /// Changes the velocity at once, by impulse / mass.
    void AddImpulse(Vec2 impulse);
    /// Acts for the body's next step, against the inertia of its collider's shape (1 x mass without one).
    void AddTorque(float torque);

private:
    friend class Solver;

    static constexpr float kLeastMass = 0.0001f;

    void OnEnable() override;
    void OnDisable() override;

    BodyType _type;
    Vec2 _velocity;
    Vec2 _force;
    float _angularVelocity = 0;
    float _torque = 0;
    float _mass = 1;
    float _gravityScale = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _simulated = true;
    bool _fixedRotation = false;
};

} // namespace Engine
