/*
 * Compares two circles by distance and leaves other pairs to Box2D, for which AsShape builds
 * temporary shapes.
 */
#include "engine/physics/outline.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace Engine {

bool Outline::Touches(const Outline& other) const {
    if (round && other.round) {
        const float reach = halfSize.x + other.halfSize.x;
        return glm::dot(centre - other.centre, centre - other.centre) <= reach * reach;
    }
    bool touches = false;
    AsShape([&](const b2Shape& mine) {
        other.AsShape([&](const b2Shape& theirs) {
            // Centre and turn are already part of the shapes, so the transforms must add nothing.
            const b2Transform identity(b2Vec2_zero, b2Rot(0));
            touches = b2TestOverlap(&mine, 0, &theirs, 0, identity, identity);
        });
    });
    return touches;
}

// For a circle both half sizes are r, which gives r x r / 2; a box of 2 by 2 gives 2 / 3.
float Outline::Inertia() const { return glm::dot(halfSize, halfSize) / (round ? 4.0f : 3.0f); }

// The shape dies when this returns, so `use` must not keep a reference.
void Outline::AsShape(const std::function<void(const b2Shape&)>& use) const {
    if (round) {
        b2CircleShape circle;
        circle.m_p = {centre.x, centre.y};
        circle.m_radius = halfSize.x;
        use(circle);
    } else {
        b2PolygonShape box;
        box.SetAsBox(halfSize.x, halfSize.y, {centre.x, centre.y}, glm::radians(rotation));
        use(box);
    }
}

} // namespace Engine
