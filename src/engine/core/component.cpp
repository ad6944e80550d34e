/*
 * Carries a component through its life by comparing its flags with its owner's state. Enabling,
 * attaching, activity changes and removal all end in Sync, which alone decides between OnCreate,
 * OnEnable and OnDisable. Removal adds OnDestroy and empties the handles, while routines and timed
 * calls are passed to the scheduler.
 */
#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace Engine {

Component::~Component() = default;

void Component::Enable(bool enabled) {
    _enabled = enabled;
    // Before Attach sets the owner there is only the flag to record; the Sync in Attach then acts
    // on it.
    if (_owner) Sync();
}

void Component::Remove() { World::Get()._doomedComponents.emplace_back(*this); }

void Component::RemoveNow() {
    if (std::exchange(_removed, true)) return;
    StopAllRoutines();
    // With _removed set this can only switch off, so OnDisable runs before OnDestroy.
    Sync();
    if (_created) Guarded([this] { OnDestroy(); });
    Untrack();
    World::Get()._deadComponents.push_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return Scheduler::Get().Start(*this, std::move(routine)); }

void Component::Invoke(float delay, std::function<void()> action) {
    Scheduler::Get().Schedule(*this, std::move(action), delay, std::nullopt);
}

void Component::InvokeRepeating(float delay, float period, std::function<void()> action) {
    Scheduler::Get().Schedule(*this, std::move(action), delay, period);
}

void Component::Sync() {
    if (!_created && !_removed && _owner->IsActive()) {
        _created = true;
        Guarded([this] { OnCreate(); });
    }

    const bool live = _enabled && !_removed && _owner->IsActive();
    if (live == _live) return;
    // Set before the callbacks, so a nested Sync compares against the new state and does not
    // repeat them.
    _live = live;
    if (live) {
        World::Get().Admit(*this);
        Guarded([this] { OnEnable(); });
        // It may have switched itself off and then gone on to set things up.
        if (_live) return;
    } else {
        World::Get().Dismiss(*this);
        Guarded([this] { OnDisable(); });
    }
    // The list is emptied first, so an undo that registers another does not alter the one being
    // walked.
    for (const auto& undo : std::exchange(_undos, {})) Guarded(undo);
}

void Component::EnsureStarted() {
    if (!_live || std::exchange(_started, true)) return;
    Guarded([this] { OnStart(); });
}

void Component::Hear(ContactEvent event, Collider& other) {
    switch (event) {
    case ContactEvent::TriggerEnter: return OnTriggerEnter(other);
    case ContactEvent::TriggerStay: return OnTriggerStay(other);
    case ContactEvent::TriggerExit: return OnTriggerExit(other);
    case ContactEvent::CollisionEnter: return OnCollisionEnter(other);
    case ContactEvent::CollisionStay: return OnCollisionStay(other);
    case ContactEvent::CollisionExit: return OnCollisionExit(other);
    }
}

} // namespace Engine
