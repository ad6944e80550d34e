#pragma once

#include "engine/core/object.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Owns every object and calls their components. The runtime drives it; game code has no need of it.
///
/// The memory of whatever is destroyed is freed only at the end of the frame, which is what makes destruction safe
/// from inside any callback.
class World {
public:
    static World& Get() { return RunState<World>(); }

    /// An object none of whose callbacks run until it is woken, so that it can be built complete first.
    Object& CreateDormant(std::string name, Object* parent = nullptr);
    /// A dormant copy of an object, its components and everything below it.
    Object& CopyDormant(const Object& original, Object* parent);
    static void Wake(Object& object);

    void StartNewComponents();
    void RunStepCallbacks();
    void RunFrameCallbacks();
    /// Tells the live components of `object` of a contact, for as long as the object stays active.
    static void Deliver(Object& object, ContactEvent event, Collider& other);
    void RemoveDestroyed();

    /// Destroys every object but those kept across scenes.
    void DestroyScene();
    void DestroyAll();

    /// Inactive ones too.
    std::size_t ObjectCount() const { return _objects.size() - _deadObjects.size(); }
    /// The objects without a parent, oldest first.
    std::vector<Object*> Roots() const;

private:
    friend class Component;
    friend class Object;

    /// The live components that take one kind of callback, in the order in which they were enabled.
    class Roster {
    public:
        explicit Roster(Component::Seat Component::*seat) : _seat(seat) {}

        void Admit(Component& component);
        void Dismiss(Component& component);
        void Call(void (Component::*callback)());

    private:
        Component::Seat Component::*_seat;
        std::vector<Component*> _members; // with gaps, which the next call closes
    };

    void Admit(Component& component);
    void Dismiss(Component& component);
    Object& CopyTree(const Object& original, Object* parent, Detail::CopyScope& scope);
    static void CopyComponents(const Object& original, Object& copy);

    std::vector<std::unique_ptr<Object>> _objects;
    int _lastId = 0;
    Roster _frameRoster{&Component::_frameSeat};
    Roster _stepRoster{&Component::_stepSeat};
    std::vector<Handle<Component>> _unstarted;
    std::vector<Component*> _affected;
    std::vector<Handle<Object>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<Object*> _deadObjects;
    std::vector<Component*> _deadComponents;
};

} // namespace Engine
