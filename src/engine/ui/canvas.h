#pragma once

#include "engine/graphics/drawable.h"

namespace Engine {

/// Draws the widgets on and below its object, each over its parent and its earlier siblings, and lets them be touched.
/// A canvas inside another keeps its place in that one's layout, but is drawn and touched in its own layer and order.
class Canvas final : public Drawable {
public:
    static constexpr bool kCopyable = true;

    explicit Canvas(SortingLayer sortingLayer = SortingLayer::Screens, int sortingOrder = 0) {
        layer = sortingLayer;
        order = sortingOrder;
    }

    void Draw(Painter& painter) const override;
};

} // namespace Engine
