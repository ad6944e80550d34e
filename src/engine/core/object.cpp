/*
 * Maintains the object tree and carries changes of activity down it. Reparenting, SetActive and
 * destruction change the links or flags and then call Refresh, which first updates the whole
 * subtree and only then lets the affected components run their callbacks. Destruction works from
 * the components to the children and then unlinks the object, handing it to the world's dead list
 * instead of freeing it here. Poses are stored relative to the parent, so world positions are
 * converted on the way in.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Object::Object(Key /*key*/, std::string objectName, int id) : name(std::move(objectName)), _id(id) {}

Object::~Object() = default;

Object& Object::Create(std::string objectName) {
    Object& object = World::Get().CreateDormant(std::move(objectName));
    World::Wake(object);
    return object;
}

Object& Object::AddChild(std::string childName) {
    Object& child = World::Get().CreateDormant(std::move(childName), this);
    World::Wake(child);
    return child;
}

Object* Object::Find(std::string_view descendantName) const {
    for (Object* child : _children) {
        if (child->name == descendantName) return child;
        if (Object* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

void Object::SetParent(Object* parent) {
    Detach();
    _parent = parent;
    // Detaching came first, so giving an object its present parent again moves it to the end.
    if (parent) parent->_children.push_back(this);
    Refresh();
}

void Object::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;
    std::vector<Object*>& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts without this object and is capped at the end: in A, B, C, moving A to 1
    // gives B, A, C.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Object::SetActive(bool active) {
    _activeSelf = active;
    Refresh();
}

void Object::Destroy() {
    if (!std::exchange(_doomed, true)) World::Get()._doomedObjects.emplace_back(*this);
}

void Object::DestroyNow() {
    // A callback may ask for destruction again while it is under way; the repeat does nothing.
    if (std::exchange(_dead, true)) return;
    _doomed = true;
    // Live components throughout the subtree get OnDisable here, before the first OnDestroy below.
    Refresh();
    // By index: a last callback may still add a component.
    for (std::size_t index = 0; index < _components.size(); ++index) _components[index]->RemoveNow();
    while (!_children.empty()) {
        Object& child = *_children.back();
        child.DestroyNow();
        child.Detach(); // it may have been half-way through its own destruction already
    }
    Detach();
    Untrack();
    World::Get()._deadObjects.push_back(this);
}

void Object::SetPosition(Vec3 position) {
    if (!_parent) {
        local.position = position;
        return;
    }
    const Pose outer = _parent->WorldPose();
    const Vec3 offset = position - outer.position;
    // Undoes Pose::Apply in reverse order. With a parent at (10, 0), turned 90 degrees and scaled
    // by 2, the target (10, 4) gives offset (0, 4), turned back (4, 0), and local (2, 0).
    const Vec3 scaled(Rotated(Vec2(offset), -outer.rotation), offset.z);
    for (int axis = 0; axis < 3; ++axis) {
        // A parent shrunk to nothing holds everything at its centre.
        if (outer.scale[axis] != 0) local.position[axis] = scaled[axis] / outer.scale[axis];
    }
}

void Object::RotateAround(Vec2 centre, float degrees) {
    MoveTo(centre + Rotated(Point() - centre, degrees));
    local.rotation += degrees;
}

Pose Object::DrawnPose() const {
    Pose pose = local;
    // Motion from an earlier step no longer counts, so a body without a new report is drawn at its
    // local pose.
    if (_stepMotion.step == Time::Step()) {
        const float toGo = 1 - Time::StepFraction();
        // Draws back from the present pose: after a move of 4, a step fraction of 0.25 leaves it 3
        // short.
        pose.position -= Vec3(_stepMotion.distance * toGo, 0);
        pose.rotation -= _stepMotion.degrees * toGo;
    }
    return _parent ? _parent->DrawnPose().Apply(pose) : pose;
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    // Owner and list entry are in place before Sync, so OnCreate can already use Owner and find
    // this component through Get.
    _components.emplace_back(std::move(component))->Sync();
}

void Object::Detach() {
    if (Object* parent = std::exchange(_parent, nullptr)) std::erase(parent->_children, this);
}

void Object::Refresh() {
    // Callbacks re-enter this function, so each call keeps to its own stretch of the shared list.
    std::vector<Component*>& affected = World::Get()._affected;
    const std::size_t first = affected.size();
    UpdateActive(affected);
    // Indexed, because a nested call may grow the list and move its storage.
    for (std::size_t index = first; index < affected.size(); ++index) affected[index]->Sync();
    affected.resize(first);
}

void Object::UpdateActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_dormant && !_dead && (!_parent || _parent->_active);
    // Children depend on their parent only through _active, so an unchanged value ends the
    // descent.
    if (active == _active) return;
    _active = active;
    for (const auto& component : _components) {
        // Routines stop for the whole subtree before any OnDisable runs.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : _children) child->UpdateActive(affected);
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("object \"{}\" has no component {}", name, type.name()));
}

} // namespace Engine
