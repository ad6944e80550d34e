/*
 * Collects pushes from code and registers the body while it is enabled; forces and torques add up,
 * while an impulse alters the velocity directly.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation.h"

namespace Engine {

void RigidBody::AddForce(Vec2 force) {
    if (_type == BodyType::Dynamic) _force += force;
}

void RigidBody::AddImpulse(Vec2 impulse) {
    // SetMass keeps the mass above zero, so the division is defined.
    if (_type == BodyType::Dynamic) _velocity += impulse / _mass;
}

void RigidBody::AddTorque(float torque) {
    if (_type == BodyType::Dynamic) _torque += torque;
}

void RigidBody::OnEnable() { Simulation::Get().Admit(*this); }

void RigidBody::OnDisable() { Simulation::Get().Dismiss(*this); }

} // namespace Engine
