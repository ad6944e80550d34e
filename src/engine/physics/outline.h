#pragma once

#include "engine/physics/collider.h"

class b2Shape;

namespace Engine {

/// A collider's shape, placed and scaled: a circle or a turned box.
struct Outline {
    Vec2 centre;
    /// A circle's radius on both axes.
    Vec2 halfSize;
    /// A box's turn, in degrees.
    float rotation = 0;
    bool round = true;

    static Outline Of(const Collider& collider, const Pose& pose) {
        const Vec2 scale = glm::abs(Vec2(pose.scale));
        const Vec2 centre(collider.offset == Vec2() ? pose.position : pose.Apply(Vec3(collider.offset, 0)));
        if (collider._form == Collider::Form::Box) return {centre, collider._halfSize * scale, pose.rotation, false};
        return {centre, collider._halfSize * std::max(scale.x, scale.y)};
    }

    static Outline Of(const Collider& collider) { return Of(collider, collider.Owner().WorldPose()); }

    bool operator==(const Outline&) const = default;

    /// It has a size and a place. No other outline may be given to Box2D.
    bool Exists() const {
        constexpr float kSmallest = 0.001f;
        return halfSize.x > kSmallest && halfSize.y > kSmallest &&
               std::isfinite(centre.x + centre.y + halfSize.x + halfSize.y + rotation);
    }

    Rect Bounds() const {
        const Vec2 reach =
            rotation == 0 ? halfSize
                          : glm::abs(Rotated({halfSize.x, 0}, rotation)) + glm::abs(Rotated({0, halfSize.y}, rotation));
        return {centre - reach, centre + reach};
    }

    bool Touches(const Outline& other) const;
    /// The moment of inertia of each unit of its mass.
    float Inertia() const;
    /// Lends the same shape in Box2D's terms.
    void AsShape(const std::function<void(const b2Shape&)>& use) const;
};

} // namespace Engine
