/*
 * Keeps an entry for each enabled collider, whose index, its place, identifies it in contacts. A
 * step drops dismissed entries, refreshes the solids, applies the effectors and runs the solver,
 * then adds the trigger contacts and compares the whole with the previous step's contacts.
 * Listeners are told last, from a finished list of news. Their callbacks may enable or disable
 * colliders, because entries are only appended or flagged until the next step, and places stay
 * valid.
 */
#include "engine/physics/simulation.h"

#include "engine/core/world.h"

#include <algorithm>

namespace Engine {
namespace {

struct ContactEvents {
    ContactEvent enter;
    ContactEvent stay;
    ContactEvent exit;
};

ContactEvents EventsOf(const Contact& contact) {
    using enum ContactEvent;
    if (contact.kind == Contact::Kind::Trigger) return {TriggerEnter, TriggerStay, TriggerExit};
    return {CollisionEnter, CollisionStay, CollisionExit};
}

} // namespace

void Simulation::Admit(Collider& collider) {
    Object& object = collider.Owner();
    collider._place = static_cast<int>(_entries.size());
    // Most colliders have no body, and their own object is the quicker one to say so.
    _entries.push_back({&collider, &object, object.Get<RigidBody>() ? _solver.BodyOf(object) : nullptr});
}

void Simulation::Dismiss(const Collider& collider) {
    // Only flagged, as contacts and undelivered news still refer to it by index; DropDismissed
    // erases it in the next step.
    Entry& entry = _entries[collider._place];
    entry.live = false;
    entry.solid.reset();
    entry.body = nullptr;
    _anyDismissed = true;
}

void Simulation::Admit(RigidBody& body) { Link(body.Owner(), &_solver.Add(body)); }

void Simulation::Dismiss(const RigidBody& body) {
    // The entries let go of the body first, so that none is left pointing to one that the solver
    // has removed.
    Link(body.Owner(), nullptr);
    _solver.Remove(body);
}

void Simulation::Link(const Object& object, Solver::Body* body) {
    for (Entry& entry : _entries) {
        if (!entry.live || entry.object != &object) continue;
        // A solid is built for one particular body, so it cannot outlast the change; UpdateSolid
        // makes a new one in the next step.
        entry.solid.reset();
        entry.body = body;
    }
}

void Simulation::Step(float seconds) {
    if (std::exchange(_anyDismissed, false)) DropDismissed();
    for (int place = 0; Entry & entry : _entries) UpdateSolid(entry, place++);
    for (const PointEffector* effector : _effectors) _solver.Apply(*effector, seconds);

    _found.clear();
    _solver.Step(seconds, gravity, _found);
    FindTriggerContacts();

    GatherNews();
    for (const News& news : _news) {
        Tell(news.first, news.event, news.second);
        Tell(news.second, news.event, news.first);
    }
}

// If the middle one of three entries is gone, the new places are 0, -1 and 1. Survivors keep their
// order, so `_contacts` remains sorted, as GatherNews requires.
void Simulation::DropDismissed() {
    constexpr int kGone = -1;
    _newPlaces.clear();
    for (int place = 0; Entry & entry : _entries) {
        _newPlaces.push_back(entry.live ? place : kGone);
        if (entry.live) entry.collider->_place = place++;
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.live; });

    for (Contact& contact : _contacts) {
        contact.first = _newPlaces[contact.first];
        contact.second = _newPlaces[contact.second];
    }
    std::erase_if(_contacts, [](const Contact& contact) { return contact.first == kGone || contact.second == kGone; });
}

void Simulation::UpdateSolid(Entry& entry, int place) {
    const Collider& collider = *entry.collider;
    // A trigger without a body needs nothing from the solver. One with a body goes on, because its
    // shape still determines the body's inertia, and gives up its solid after that.
    if (collider.IsTrigger() && !entry.body) return entry.solid.reset();

    const Pose pose = entry.object->WorldPose();
    // With a body, the outline is relative to it and takes only the scale from the pose. Motion
    // then leaves the surface equal, and the solid is not rebuilt in every step.
    const Outline outline = Outline::Of(collider, entry.body ? Pose{.scale = pose.scale} : pose);
    if (!outline.Exists()) return entry.solid.reset();
    // When several colliders share a body, the last one in the list decides.
    if (entry.body) entry.body->inertia = outline.Inertia();
    if (collider.IsTrigger()) return entry.solid.reset();

    const Solver::Surface surface{outline, entry.Layer(), layers[entry.Layer()], collider.friction,
                                  collider.bounciness};
    if (!entry.solid || entry.solid->surface != surface) {
        entry.solid = std::make_unique<Solver::Solid>(_solver, entry.body, surface);
    }
    // Set in every step, since the entry may have moved up in the list while its solid was kept.
    entry.solid->place = place;
}

void Simulation::FindTriggerContacts() {
    for (int place = 0; place < std::ssize(_entries); ++place) {
        const Entry& entry = _entries[place];
        if (entry.IsPaused()) continue;
        const Outline outline = Outline::Of(*entry.collider);
        // Solid colliders go in as well, since they can be the other side of a trigger contact.
        if (outline.Exists()) _triggers.Add({outline, place, entry.Layer(), entry.collider->IsTrigger()});
    }
    _triggers.Find(layers, _found);
}

void Simulation::GatherNews() {
    // Colliders of one object make no contact with each other.
    std::erase_if(_found, [this](const Contact& contact) {
        return _entries[contact.first].object == _entries[contact.second].object;
    });
    // Both the removal of duplicates and the walk below depend on this order.
    std::ranges::sort(_found);
    _found.erase(std::ranges::unique(_found).begin(), _found.end());

    std::swap(_earlier, _contacts);
    _contacts.clear();
    _news.clear();

    const auto end = [this](const Contact& contact) {
        // A pause only suspends a contact. Were it to enter again, a crystal just leaving a wall would bounce back in.
        if (_entries[contact.first].IsPaused() || _entries[contact.second].IsPaused()) {
            _contacts.push_back(contact);
        } else {
            _news.push_back({contact.first, contact.second, EventsOf(contact).exit});
        }
    };

    // Walks both sorted lists side by side. If the last step had contacts A and B and this one has
    // B and C, A ends, B stays and C enters. Suspended contacts are pushed back at their turn,
    // which keeps `_contacts` sorted.
    auto earlier = _earlier.begin();
    for (const Contact& contact : _found) {
        while (earlier != _earlier.end() && *earlier < contact) end(*earlier++);
        const bool stays = earlier != _earlier.end() && *earlier == contact;
        if (stays) ++earlier;
        _contacts.push_back(contact);
        _news.push_back({contact.first, contact.second, stays ? EventsOf(contact).stay : EventsOf(contact).enter});
    }
    std::for_each(earlier, _earlier.end(), end);
}

void Simulation::Tell(int listener, ContactEvent event, int other) {
    // Asked just before delivery, as an earlier callback may have disabled the listener. The other
    // side may already be disabled; its entry still names it.
    if (_entries[listener].live) World::Deliver(*_entries[listener].object, event, *_entries[other].collider);
}

std::vector<Handle<Collider>> Simulation::Overlap(const Outline& area, LayerMask mask) const {
    std::vector<Handle<Collider>> found;
    for (const Entry& entry : _entries) {
        if (!entry.live || entry.IsPaused() || !(mask & MaskOf(entry.Layer()))) continue;
        const Outline outline = Outline::Of(*entry.collider);
        if (outline.Exists() && outline.Touches(area)) found.emplace_back(entry.collider);
    }
    // Colliders of one object have the same id, and the stable sort leaves them in the order in
    // which they were enabled.
    std::ranges::stable_sort(found, {},
                             [](const Handle<Collider>& collider) { return collider->Owner().InstanceId(); });
    return found;
}

} // namespace Engine
