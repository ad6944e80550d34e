#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/solver.h"
#include "engine/physics/trigger_finder.h"

#include <memory>
#include <vector>

namespace Engine {

/// Knows every live body, collider and effector, and takes the physics steps. The runtime drives it; game code has no
/// need of it.
class Simulation {
public:
    static Simulation& Get() { return RunState<Simulation>(); }

    Simulation() { layers.fill(kAllLayers); }

    void Admit(Collider& collider);
    void Dismiss(const Collider& collider);
    void Admit(RigidBody& body);
    void Dismiss(const RigidBody& body);
    void Admit(const PointEffector& effector) { _effectors.push_back(&effector); }
    void Dismiss(const PointEffector& effector) { std::erase(_effectors, &effector); }

    /// Before the step callbacks, so that what they do to a kinematic body is drawn as smoothly as any other motion.
    void BeginStep() { _solver.NoteStepStart(); }
    /// Moves the bodies and then delivers the contacts.
    void Step(float seconds);

    std::vector<Handle<Collider>> Overlap(const Outline& area, LayerMask mask) const;

    LayerTable layers;
    Vec2 gravity = Physics::kDefaultGravity;

private:
    /// One spell of a collider's life, from being enabled to being disabled. It stays in the list until the next step,
    /// so that it still counts as the other side of this step's contacts.
    struct Entry {
        Collider* collider;
        Object* object;
        Solver::Body* body;
        std::unique_ptr<Solver::Solid> solid;
        bool live = true;

        bool IsPaused() const { return body && !body->component->Simulated(); }
        int Layer() const { return std::clamp(object->layer, 0, kLayerCount - 1); }
    };

    struct News {
        int first;
        int second;
        ContactEvent event;
    };

    void Link(const Object& object, Solver::Body* body);
    void DropDismissed();
    void UpdateSolid(Entry& entry, int place);
    void FindTriggerContacts();
    /// Compares this step's contacts with the last one's.
    void GatherNews();
    void Tell(int listener, ContactEvent event, int other);

    Solver _solver;
    TriggerFinder _triggers;
    std::vector<Entry> _entries; // in the order in which they were enabled
    bool _anyDismissed = false;
    std::vector<const PointEffector*> _effectors;
    std::vector<Contact> _contacts; // sorted

    // Working space, kept so that a step allocates nothing.
    std::vector<int> _newPlaces;
    std::vector<Contact> _found;
    std::vector<Contact> _earlier;
    std::vector<News> _news;
};

} // namespace Engine
