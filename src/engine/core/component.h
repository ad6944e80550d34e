#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Collider;
class Object;

enum class ContactEvent { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

/// One ability of an object. The engine drives it through the `On...` callbacks; an exception that leaves one is
/// logged and ends only that callback.
class Component : public Tracked {
public:
    /// A family of classes sets this to allow `Instantiate` to copy-construct them with a prepared object.
    static constexpr bool kCopyable = false;

    virtual ~Component();

    /// Not yet available in a constructor.
    Object& Owner() const { return *_owner; }

    /// A disabled component gets no frame, step or contact callbacks. Its routines go on.
    void Enable(bool enabled = true);
    void Disable() { Enable(false); }
    bool IsEnabled() const { return _enabled; }
    /// Between `OnEnable` and `OnDisable`: enabled, and on an active object.
    bool IsLive() const { return _live; }

    /// Destroys this component alone, at the end of the frame.
    void Remove();
    void RemoveNow();

    /// Runs the routine up to its first wait. It ends early when the object is deactivated or this component is
    /// destroyed; on an inactive object it does not begin.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

    /// Calls `action` after scaled seconds, unless this component has been destroyed by then.
    void Invoke(float delay, std::function<void()> action);
    void InvokeRepeating(float delay, float period, std::function<void()> action);

    /// Runs `undo` right after the next `OnDisable`, so that what `OnEnable` sets up is written in one place.
    void UndoOnDisable(std::function<void()> undo) { _undos.push_back(std::move(undo)); }

protected:
    Component() = default;
    /// A copy starts its life afresh.
    Component(const Component& original) : Tracked(original), _enabled(original._enabled) {}

    /// Once, when the object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// The first frame: once, before the first frame, step or contact callback and before the first drawing.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    /// A place in one of the world's lists of components to call.
    struct Seat {
        static constexpr int kNone = -1;
        int index = kNone;
        bool wanted = true;
    };

    // A class that does not override these is struck off the list at the first call and costs nothing afterwards.
    virtual void OnFrame() { _frameSeat.wanted = false; }
    virtual void OnStep() { _stepSeat.wanted = false; }

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the present flags call for. Safe to re-enter.
    void Sync();
    void EnsureStarted();
    void Hear(ContactEvent event, Collider& other);

    Object* _owner = nullptr;
    std::unique_ptr<Component> (*_copy)(const Component&) = nullptr;
    std::vector<std::function<void()>> _undos;
    Seat _frameSeat;
    Seat _stepSeat;
    std::uint32_t _routineEpoch = 0; // routines started in an earlier one have been stopped
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _live = false;
    bool _removed = false;
};

} // namespace Engine
