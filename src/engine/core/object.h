#pragma once

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

/// A place, a turn about z (degrees, anticlockwise) and a size.
struct Pose {
    Vec3 position{0};
    float rotation = 0;
    Vec3 scale{1};

    /// A point given in this pose's own space, in the space that the pose is given in.
    Vec3 Apply(Vec3 point) const {
        const Vec3 scaled = point * scale;
        return position + Vec3(Rotated(Vec2(scaled), rotation), scaled.z);
    }

    Pose Apply(const Pose& inner) const {
        return {Apply(inner.position), rotation + inner.rotation, scale * inner.scale};
    }
};

/// A thing in the game: a node of the one tree that holds the playfield and the screens, made what it is by its
/// components. Keep a `Handle` to one, never a pointer or a reference.
class Object final : public Tracked {
public:
    /// What only the world can give, so that objects are made by it alone.
    class Key {
        friend class World;
        Key() = default;
    };

    /// A new, empty, active object in the present scene.
    static Object& Create(std::string objectName);
    Object(Key key, std::string objectName, int id);
    Object& AddChild(std::string childName);

    Object(const Object&) = delete;
    ~Object();

    std::string name;
    /// What others take it for on contact.
    std::string tag;
    /// Its row in the physics layer table.
    int layer = 0;

    /// Unique within a run.
    int InstanceId() const { return _id; }

    // Components

    /// On an active object the new component's `OnCreate` and `OnEnable` have run by the time this returns.
    template <std::derived_from<Component> T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        if constexpr (T::kCopyable && std::is_copy_constructible_v<T>) {
            component->_copy = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a `T`, which may be any base class or interface.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->_removed) return match;
        }
        return nullptr;
    }

    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }

    /// Looks at this object and then, depth first, at everything below it, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            found = (*child)->GetInChildren<T>();
        }
        return found;
    }

    /// Looks at this object and then at those above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    // The tree

    Object* Parent() const { return _parent; }
    /// Invalid once a child is added, moved or destroyed.
    std::span<Object* const> Children() const { return _children; }
    /// The first object of that name below this one, depth first.
    Object* Find(std::string_view descendantName) const;
    /// Makes it the last child of `parent`, or a root. Its local pose stays.
    void SetParent(Object* parent);
    void SetSiblingIndex(std::size_t index);

    // Life

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// It and everything above it are active.
    bool IsActive() const { return _active; }

    /// Destroys it, with everything below it, at the end of the frame; until then it is as alive as any other.
    void Destroy();
    void DestroyNow();
    /// Whether its destruction has been asked for.
    bool IsDoomed() const { return _doomed; }
    /// For a root: it stays when the scene changes.
    void KeepAcrossScenes() { _kept = true; }

    // Place. In the world x runs right and y up; z is only depth among things of one sorting order.

    /// Relative to the parent.
    Pose local;

    Pose WorldPose() const { return _parent ? _parent->WorldPose().Apply(local) : local; }
    Vec3 Position() const { return _parent ? _parent->WorldPose().Apply(local.position) : local.position; }
    void SetPosition(Vec3 position);
    /// The position without its depth.
    Vec2 Point() const { return Vec2(Position()); }
    /// Keeps the depth.
    void MoveTo(Vec2 point) { SetPosition(Vec3(point, Position().z)); }
    float Rotation() const { return local.rotation + (_parent ? _parent->Rotation() : 0); }
    void SetRotation(float degrees) { local.rotation = degrees - (_parent ? _parent->Rotation() : 0); }
    /// The same local scale on every axis.
    void SetScale(float scale) { local.scale = Vec3(scale); }
    /// Carries it round a point in the world, turning it as it goes.
    void RotateAround(Vec2 centre, float degrees);

    /// Physics reports how far a body went in the step just taken, in its parent's space.
    void SetStepMotion(Vec2 distance, float degrees) { _stepMotion = {distance, degrees, Time::Step()}; }
    /// The world pose to draw: bodies are between their last two steps.
    Pose DrawnPose() const;

private:
    friend class World;

    struct StepMotion {
        Vec2 distance;
        float degrees = 0;
        std::int64_t step = -1;
    };

    void Attach(std::unique_ptr<Component> component);
    void Detach();
    /// Brings `_active` up to date from here down, then runs the callbacks that the change calls for.
    void Refresh();
    void UpdateActive(std::vector<Component*>& affected);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Object*> _children;
    Object* _parent = nullptr;
    StepMotion _stepMotion;
    int _id;
    std::size_t _indexInWorld = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _dormant = true; // still being built: none of its callbacks may run yet
    bool _kept = false;
    bool _doomed = false;
    bool _dead = false;
};

} // namespace Engine
