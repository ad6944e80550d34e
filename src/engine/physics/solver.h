#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/outline.h"
#include "engine/physics/point_effector.h"
#include "engine/physics/rigid_body.h"

#include <memory>
#include <optional>
#include <vector>

class b2Body;
class b2Fixture;
class b2World;

namespace Engine {

/// Moves the bodies and keeps solid colliders apart, with Box2D.
///
/// The components hold the truth. It is copied to Box2D before each step and back after it, which is why game code may
/// change anything at any time.
class Solver {
public:
    /// A live `RigidBody`.
    struct Body {
        RigidBody* component;
        b2Body* twin;
        /// Where the twin stands in the world.
        Vec2 point;
        float rotation = 0;
        /// Of each unit of mass; from a collider of its object.
        float inertia = 1;
        /// The object's local pose before this step's callbacks.
        std::optional<Pose> stepStart;
    };

    /// What Box2D knows of a solid collider.
    struct Surface {
        /// Relative to its body, or to the world without one.
        Outline outline;
        int layer;
        LayerMask meets;
        float friction;
        float bounciness;

        bool operator==(const Surface&) const = default;
    };

    /// A surface in the solver, for as long as this exists. It must go before its body does.
    class Solid {
    public:
        Solid(Solver& solver, const Body* body, Surface solidSurface);
        ~Solid();
        Solid(const Solid&) = delete;
        Solid& operator=(const Solid&) = delete;

        const Surface surface;
        /// Names it in contacts.
        int place = 0;

    private:
        b2Fixture* _fixture = nullptr;
    };

    Solver();
    ~Solver();

    Body& Add(RigidBody& component);
    void Remove(const RigidBody& component);
    Body* BodyOf(const Object& object) const;

    void NoteStepStart();
    void Apply(const PointEffector& effector, float seconds);
    /// Appends the collisions, some of them more than once.
    void Step(float seconds, Vec2 gravity, std::vector<Contact>& contacts);

private:
    class Referee;

    static void Push(Body& body, float seconds);
    static void Pull(Body& body);

    std::unique_ptr<Referee> _referee;
    std::unique_ptr<b2World> _world;
    b2Body* _ground; // carries the solids that have no body
    std::vector<std::unique_ptr<Body>> _bodies;
};

} // namespace Engine
