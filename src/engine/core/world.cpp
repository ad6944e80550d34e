/*
 * Owns the objects and takes them from dormant creation through waking and callbacks to removal. A
 * dead object or component keeps its memory until RemoveDestroyed, so loops over raw pointers can
 * run callbacks. Components that want frame or step callbacks sit in two rosters, and new ones are
 * started before each round.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Object& World::CreateDormant(std::string name, Object* parent) {
    Object& object = *_objects.emplace_back(std::make_unique<Object>(Object::Key(), std::move(name), ++_lastId));
    object._indexInWorld = _objects.size() - 1;
    object.SetParent(parent);
    return object;
}

Object& World::CopyDormant(const Object& original, Object* parent) {
    Detail::CopyScope scope;
    // The whole tree is made and enrolled before any component is copied, so that a reference to a
    // part later in the tree already finds its copy.
    Object& copy = CopyTree(original, nullptr, scope);
    CopyComponents(original, copy);
    copy.SetParent(parent);
    return copy;
}

Object& World::CopyTree(const Object& original, Object* parent, Detail::CopyScope& scope) {
    Object& copy = CreateDormant(original.name, parent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.local = original.local;
    copy._activeSelf = original._activeSelf;
    scope.Enrol(original, copy);
    for (const auto& component : original._components) {
        if (!component->_removed) scope.Enrol(*component);
    }
    // Wakes only the children, which have no components yet; the top of the copy stays dormant
    // until the caller wakes it.
    for (const Object* child : original._children) Wake(CopyTree(*child, &copy, scope));
    return copy;
}

void World::CopyComponents(const Object& original, Object& copy) {
    for (const auto& component : original._components) {
        const Component& source = *component;
        if (source._removed) continue;
        if (!source._copy) {
            throw std::logic_error(fmt::format("{} of \"{}\" cannot be copied", typeid(source).name(), original.name));
        }
        auto duplicate = source._copy(source);
        // Passed on, so that a copy can itself be copied.
        duplicate->_copy = source._copy;
        copy.Attach(std::move(duplicate));
    }
    // Pairing by index holds because CopyTree made the children in the same order.
    for (std::size_t index = 0; index < original._children.size(); ++index) {
        CopyComponents(*original._children[index], *copy._children[index]);
    }
}

void World::Wake(Object& object) {
    object._dormant = false;
    object.Refresh();
}

void World::StartNewComponents() {
    // By index: one component's first frame may enable others.
    for (std::size_t index = 0; index < _unstarted.size(); ++index) {
        if (Component* component = _unstarted[index].Get()) component->EnsureStarted();
    }
    _unstarted.clear();
}

void World::RunStepCallbacks() {
    StartNewComponents();
    _stepRoster.Call(&Component::OnStep);
}

void World::RunFrameCallbacks() {
    StartNewComponents();
    _frameRoster.Call(&Component::OnFrame);
}

void World::Deliver(Object& object, ContactEvent event, Collider& other) {
    for (std::size_t index = 0, count = object._components.size(); index < count; ++index) {
        Component& component = *object._components[index];
        component.EnsureStarted();
        // Checked after the start, which may itself have switched the component off.
        if (component._live) Guarded([&] { component.Hear(event, other); });
    }
}

void World::RemoveDestroyed() {
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        // Taking the list away first lets callbacks doom more things, which the outer loop then
        // picks up.
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (component) component->RemoveNow();
        }
        for (const auto& object : std::exchange(_doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }

    for (Component* dead : _deadComponents) {
        // A dead object's components go with it below. Objects must be freed after this loop,
        // because it reads the owners.
        if (dead->_owner->_dead) continue;
        std::erase_if(dead->_owner->_components, [dead](const auto& component) { return component.get() == dead; });
    }
    _deadComponents.clear();

    for (const Object* dead : _deadObjects) {
        const std::size_t index = dead->_indexInWorld;
        // The last object fills the gap: with five objects and the one at index 1 dead, the one at
        // 4 moves to 1 and learns its new index, and the dead one is popped.
        std::swap(_objects[index], _objects.back());
        _objects[index]->_indexInWorld = index;
        _objects.pop_back();
    }
    _deadObjects.clear();
}

void World::DestroyScene() {
    // Repeated, because an object's last callbacks may leave something new behind.
    for (bool destroyedAny = true; std::exchange(destroyedAny, false);) {
        const std::vector<Object*> roots = Roots();
        // Newest first, so that what a scene builds first is there for the last callbacks of all the rest.
        for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
            if ((*root)->_kept) continue;
            (*root)->DestroyNow();
            destroyedAny = true;
        }
    }
}

void World::DestroyAll() {
    // Kept roots go in a second round, so they are still there for the last callbacks of the
    // scene's own objects.
    DestroyScene();
    for (Object* root : Roots()) root->_kept = false;
    DestroyScene();
    RemoveDestroyed();
}

std::vector<Object*> World::Roots() const {
    std::vector<Object*> roots;
    for (const auto& object : _objects) {
        if (!object->_parent && !object->_dead) roots.push_back(object.get());
    }
    // Removal shuffles the list; ids rise with creation, so sorting by them restores that order.
    std::ranges::sort(roots, {}, &Object::InstanceId);
    return roots;
}

void World::Admit(Component& component) {
    if (!component._started) _unstarted.emplace_back(component);
    _frameRoster.Admit(component);
    _stepRoster.Admit(component);
}

void World::Dismiss(Component& component) {
    _frameRoster.Dismiss(component);
    _stepRoster.Dismiss(component);
}

void World::Roster::Admit(Component& component) {
    Component::Seat& seat = component.*_seat;
    if (!seat.wanted) return;
    seat.index = static_cast<int>(_members.size());
    _members.push_back(&component);
}

void World::Roster::Dismiss(Component& component) {
    const int index = std::exchange((component.*_seat).index, Component::Seat::kNone);
    // Left as a gap, because Call may be walking the list and the other seats' indices must stay
    // true.
    if (index != Component::Seat::kNone) _members[index] = nullptr;
}

void World::Roster::Call(void (Component::*callback)()) {
    std::erase(_members, nullptr);
    // Closing the gaps moved members, so the seats are numbered again: of three with the middle
    // one gone, the last goes from 2 to 1.
    for (int index = 0; Component * member : _members) (member->*_seat).index = index++;

    // Those admitted during the round wait for the next one.
    for (std::size_t index = 0, count = _members.size(); index < count; ++index) {
        Component* member = _members[index];
        if (!member) continue;
        Guarded([&] { (member->*callback)(); });
        // A component may stop wanting the callback while it runs, and then gives up its seat.
        if (!(member->*_seat).wanted) Dismiss(*member);
    }
}

} // namespace Engine
