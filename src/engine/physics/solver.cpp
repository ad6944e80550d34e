/*
 * Moves the rigid bodies through a Box2D world in which each component has a twin body. A step has
 * three passes: Push copies a component's pose, mass and velocity to its twin, the world steps,
 * and Pull brings the outcome back to the component and its object. While the world steps, the
 * referee sorts out pairs of solids by layer and adds those that touch to the caller's list.
 * NoteStepStart belongs before the step's callbacks, and what Apply adds to a velocity counts from
 * the next Step on.
 */
#include "engine/physics/solver.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <bit>

namespace Engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Code that moves a body further than this in one step has put it there, and it is not drawn on the way.
constexpr float kLongestStride = b2_maxTranslation;

b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }

b2BodyType ToBox2D(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// Good only for fixtures that Solid's constructor has made, since it puts its own address there.
const Solver::Solid& SolidOf(b2Fixture* fixture) {
    return *std::bit_cast<const Solver::Solid*>(fixture->GetUserData().pointer);
}

} // namespace

/// Tells Box2D which solids meet, and writes down those that do.
class Solver::Referee final : public b2ContactFilter, public b2ContactListener {
public:
    // Borrowed from the caller of Step, which sets it before the world steps.
    std::vector<Contact>* contacts = nullptr;

private:
    // Only the first solid's mask is asked, so the order of the pair makes no difference only
    // where the masks of both layers agree.
    bool ShouldCollide(b2Fixture* one, b2Fixture* other) override {
        return (SolidOf(one).surface.meets & MaskOf(SolidOf(other).surface.layer)) != 0;
    }

    // Box2D calls this in each step in which the two touch, not just when they first meet, so a
    // contact that stays is written down anew every step.
    void PreSolve(b2Contact* contact, const b2Manifold* /*before*/) override {
        contacts->emplace_back(SolidOf(contact->GetFixtureA()).place, SolidOf(contact->GetFixtureB()).place,
                               Contact::Kind::Collision);
    }
};

// Without a body the fixture goes to the ground. Box2D copies the shape, so it need not outlive
// the callback. The fixture keeps the address of this object, which therefore must stay where it
// is. No density is set, so the mass comes from Push alone.
Solver::Solid::Solid(Solver& solver, const Body* body, Surface solidSurface) : surface(std::move(solidSurface)) {
    surface.outline.AsShape([&](const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.friction = surface.friction;
        definition.restitution = surface.bounciness;
        definition.userData.pointer = std::bit_cast<std::uintptr_t>(this);
        _fixture = (body ? body->twin : solver._ground)->CreateFixture(&definition);
    });
}

// Destroying a body frees its fixtures too, so after that there would be no fixture left to ask
// for its body.
Solver::Solid::~Solid() { _fixture->GetBody()->DestroyFixture(_fixture); }

Solver::Solver() : _referee(std::make_unique<Referee>()), _world(std::make_unique<b2World>(b2Vec2_zero)) {
    // A sleeping body would miss a change of gravity, and its contacts would stop staying.
    _world->SetAllowSleeping(false);
    // Box2D keeps bare pointers to the referee, which is declared before the world and so outlives
    // it.
    _world->SetContactFilter(_referee.get());
    _world->SetContactListener(_referee.get());
    const b2BodyDef definition;
    _ground = _world->CreateBody(&definition);
}

Solver::~Solver() = default;

// The twin starts static and at the origin, as the zeroes in the new Body say; the first Push
// gives it its type and place. The reference stays good while the list grows, until Remove.
Solver::Body& Solver::Add(RigidBody& component) {
    const b2BodyDef definition;
    return *_bodies.emplace_back(std::make_unique<Body>(Body{&component, _world->CreateBody(&definition)}));
}

// The component must be one that Add has taken, and the solids of its body must be gone already.
void Solver::Remove(const RigidBody& component) {
    const auto body = std::ranges::find(_bodies, &component, &Body::component);
    _world->DestroyBody((*body)->twin);
    _bodies.erase(body);
}

Solver::Body* Solver::BodyOf(const Object& object) const {
    const auto found = std::ranges::find(_bodies, &object,
                                         [](const auto& body) -> const Object* { return &body->component->Owner(); });
    return found == _bodies.end() ? nullptr : found->get();
}

void Solver::NoteStepStart() {
    for (const auto& body : _bodies) body->stepStart = body->component->Owner().local;
}

void Solver::Apply(const PointEffector& effector, float seconds) {
    const Pose pose = effector.Owner().WorldPose();
    // The larger axis counts: a radius of 2 under a scale of (1, -3) reaches 6.
    const float reach = effector.radius * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
    for (const auto& body : _bodies) {
        RigidBody& state = *body->component;
        if (state._type != BodyType::Dynamic || !state._simulated) continue;
        if (!(effector.layers & MaskOf(state.Owner().layer))) continue;
        const Vec2 inward = Vec2(pose.position) - state.Owner().Point();
        if (glm::length(inward) > reach) continue;
        // A positive strength pulls and a negative one pushes away. Dividing by the drag, instead
        // of subtracting it, slows a body without ever turning it round: a drag of 6 over a
        // sixtieth of a second divides the velocity by 1.1.
        state._velocity += Direction(inward) * effector.strength * seconds;
        state._velocity /= 1 + effector.drag * seconds;
    }
}

void Solver::Step(float seconds, Vec2 gravity, std::vector<Contact>& contacts) {
    for (const auto& body : _bodies) Push(*body, seconds);
    _referee->contacts = &contacts;
    _world->SetGravity(ToBox2D(gravity));
    _world->Step(seconds, kVelocityIterations, kPositionIterations);
    for (const auto& body : _bodies) Pull(*body);
}

void Solver::Push(Body& body, float seconds) {
    RigidBody& state = *body.component;
    b2Body& twin = *body.twin;
    const Pose pose = state.Owner().WorldPose();

    // One NaN or infinity spoils the sum, so a single test covers all three numbers. A twin that
    // is disabled here collides with nothing, and its component keeps its force and torque for a
    // later step.
    const bool moves = state._simulated && std::isfinite(pose.position.x + pose.position.y + pose.rotation);
    twin.SetEnabled(moves);
    if (!moves) return;

    twin.SetType(ToBox2D(state._type));
    // Only an object that no longer stands where its twin does is placed anew. SetTransform puts
    // the twin there at once, without colliding on the way.
    if (Vec2(pose.position) != body.point || pose.rotation != body.rotation) {
        body.point = Vec2(pose.position);
        body.rotation = pose.rotation;
        twin.SetTransform(ToBox2D(body.point), glm::radians(body.rotation));
    }

    const float inertia = state._mass * body.inertia;
    // Changing the type makes Box2D work out the mass afresh from the fixtures, so SetType has to
    // come first. An inertia of 0 is how Box2D is told that contacts cannot turn the body.
    if (state._type == BodyType::Dynamic) {
        const b2MassData mass{state._mass, b2Vec2_zero, state._fixedRotation ? 0 : inertia};
        twin.SetMassData(&mass);
        twin.SetGravityScale(state._gravityScale);
        twin.SetLinearDamping(std::max(state._drag, 0.0f));
        twin.SetAngularDamping(std::max(state._angularDrag, 0.0f));
    }

    // Force and torque are used up here, so each counts for one step. A force of 30 on a mass of 2
    // adds 0.25 to the velocity in a sixtieth of a second.
    state._velocity += std::exchange(state._force, {}) * (seconds / state._mass);
    state._angularVelocity += glm::degrees(std::exchange(state._torque, 0) * seconds / inertia);
    // One division by zero in game code must not poison the whole simulation.
    if (!std::isfinite(state._velocity.x + state._velocity.y)) state._velocity = {};
    if (!std::isfinite(state._angularVelocity) || state._fixedRotation) state._angularVelocity = 0;
    twin.SetLinearVelocity(ToBox2D(state._velocity));
    twin.SetAngularVelocity(glm::radians(state._angularVelocity));
}

void Solver::Pull(Body& body) {
    RigidBody& state = *body.component;
    const b2Body& twin = *body.twin;
    Object& object = state.Owner();

    Pose from = object.local;
    // Callbacks move a kinematic body before the world steps, so its motion is measured from the
    // step's start: from x 1 to 1.5 gives 0.5. After a longer jump it is measured from where the
    // body was put. A body added since NoteStepStart has no start to measure from.
    if (state._type == BodyType::Kinematic && body.stepStart &&
        glm::distance(Vec2(body.stepStart->position), Vec2(from.position)) <= kLongestStride) {
        from.position = body.stepStart->position;
    }

    if (twin.IsEnabled() && state._type != BodyType::Static) {
        state._velocity = FromBox2D(twin.GetLinearVelocity());
        state._angularVelocity = glm::degrees(twin.GetAngularVelocity());
        // If the twin went from (0, 0) to (1, 0) while a parent carried the object to (2, 0), it
        // ends at (3, 0). The next Push sees the difference and moves the twin after it.
        if (const Vec2 point = FromBox2D(twin.GetPosition()); point != body.point) {
            // A body above it in the tree may have carried it along in this same step.
            object.MoveTo(point + (object.Point() - body.point));
            body.point = point;
        }
        // A body that does not spin keeps its exact degrees, which the way to radians and back
        // could alter. Only the change is added to the local rotation: a twin that turns from 90
        // to 95 adds 5.
        if (twin.GetAngularVelocity() != 0) {
            const float rotation = glm::degrees(twin.GetAngle());
            object.local.rotation += rotation - std::exchange(body.rotation, rotation);
        }
    }
    object.SetStepMotion(Vec2(object.local.position - from.position), object.local.rotation - from.rotation);
}

} // namespace Engine
