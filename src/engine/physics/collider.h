#pragma once

#include "engine/core/object.h"

namespace Engine {

/// The shape by which an object touches others. It follows the object's position, turn and scale, with or without a
/// body; shrunk to nothing, it touches nothing. Everything about it may change at any time, and counts from the next
/// step.
///
/// Two colliders whose layers meet make a trigger contact when either is a trigger. Two solid ones collide when
/// either has a dynamic body on its own object. When one is disabled, deactivated or destroyed, neither side hears an
/// exit, and it enters afresh when it is back.
class Collider : public Component {
public:
    static constexpr bool kCopyable = true;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    const std::string& Tag() const { return Owner().tag; }
    /// The upright rectangle round it, in the world.
    Rect Bounds() const;

    /// Of its centre, in the object's own space.
    Vec2 offset;
    /// The share of its speed that a body keeps in a bounce. The greater of a pair's counts.
    float bounciness = 0;
    /// The geometric mean of a pair's counts.
    float friction = 0.4f;

protected:
    enum class Form { Circle, Box };

    Collider(Form form, Vec2 halfSize, bool isTrigger) : _halfSize(halfSize), _form(form), _isTrigger(isTrigger) {}

    Vec2 _halfSize;

private:
    friend class Simulation;
    friend struct Outline;

    void OnEnable() override;
    void OnDisable() override;

    Form _form;
    bool _isTrigger;
    int _place = 0; // in the simulation, while it is live
};

/// Scaled by the greater of the object's horizontal and vertical scales.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, bool isTrigger = false)
        : Collider(Form::Circle, Vec2(radius), isTrigger) {}

    float Radius() const { return _halfSize.x; }
    void SetRadius(float radius) { _halfSize = Vec2(radius); }
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = Vec2(1), bool isTrigger = false) : Collider(Form::Box, size * 0.5f, isTrigger) {}

    Vec2 Size() const { return _halfSize * 2.0f; }
    void SetSize(Vec2 size) { _halfSize = size * 0.5f; }
};

} // namespace Engine
