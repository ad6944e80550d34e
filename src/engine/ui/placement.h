#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// Where and how a widget appears on the screen, once its parents, scrolling, animation and presses have had their say.
/// The default is the screen itself.
struct Placement {
    Vec2 centre = kReferenceSize * 0.5f;
    /// As laid out, before `scale`.
    Vec2 size = kReferenceSize;
    Vec2 scale{1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    Color tint;
    /// Nothing of it is seen or touched outside this.
    Rect clip{Vec2(0), kReferenceSize};

    /// That of the widget on `object`, or else of the nearest above it, in the latest layout.
    static Placement Of(const Object& object);

    /// That of a child's widget.
    Placement Inner(const Widget& child) const;

    /// From pixels right of and below its centre.
    Vec2 ToScreen(Vec2 point) const { return centre + Rotated(point * scale, -rotation); }
    /// The upright rectangle around it.
    Rect Bounds() const;
    /// The part of that which is not clipped, which may be empty.
    Rect VisibleBounds() const;
    bool IsVisible() const;

private:
    Vec2 _contentShift{0};
    bool _clipsContent = false;
};

} // namespace Engine
