#pragma once

#include "engine/core/object.h"

#include <limits>
#include <vector>

namespace Engine {

/// Indexes a `Vec2`.
enum Axis { kHorizontal, kVertical };

/// Points of a rectangle, as fractions of it from its top left.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};
} // namespace Anchor

/// Room along the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float each) { return {each, each, each, each}; }
    static constexpr Insets Sides(float across, float down) { return {across, down, across, down}; }

    Vec2 Before() const { return {left, top}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// A width or a height that is just enough for the widget's text, sprite, row or column.
inline constexpr float kFit = -1;
/// A width or a height that takes all the parent offers. Along a row or a column, a share of what the others leave.
inline constexpr float kFill = -2;

/// A rectangle on a screen, in reference pixels with y down. The object's `local` position (y up), rotation and scale
/// act on top of the layout, about the rectangle's centre, so that animating them moves no neighbour.
///
/// Layout is worked out whenever it is needed, so any field may be assigned at any time.
class Widget final : public Component {
public:
    static constexpr bool kCopyable = true;

    explicit Widget(Vec2 initialSize = Vec2(kFit)) : size(initialSize) {}

    /// Pixels, `kFit` or `kFill` on each axis.
    Vec2 size;
    Vec2 minSize{0};
    Vec2 maxSize{std::numeric_limits<float>::max()};
    /// Its weight among the siblings that fill a row or a column.
    float flex = 1;
    /// Kept clear around it.
    Insets margin;

    /// Outside a row or a column, the `pivot` of this rectangle lies on the `anchor` of its parent's.
    Vec2 anchor = Anchor::kCentre;
    Vec2 pivot = Anchor::kCentre;
    /// Moves it from wherever it was placed.
    Vec2 offset{0};
    /// Placed by its anchor even when the parent is a row or a column.
    bool floating = false;

    /// Multiplies that of everything in it. It does not affect touches.
    float opacity = 1;

    /// Lays out the whole screen that it is part of, now.
    void Rebuild();
    /// Rebuilds, and gives its rectangle from its parent's top left, before any scrolling or animation.
    Rect Frame();
    /// Rebuilds, and gives the upright rectangle that it covers on the screen.
    Rect ScreenRect();

private:
    friend class LayoutPass;
    friend struct Placement;
    friend class Scroller;

    Rect _frame{};
};

/// Lines up the active widgets below its own in a row or a column. A row that is too narrow squeezes the children that
/// fit their content, whose texts then shrink or wrap.
class Layout final : public Component {
public:
    static constexpr bool kCopyable = true;

    explicit Layout(Axis direction, float gap = 0) : axis(direction), spacing(gap) {}

    Axis axis;
    float spacing;
    Insets padding;
    /// Where the children lie in the room they do not take: an `Anchor`.
    Vec2 alignment = Anchor::kCentre;
};

} // namespace Engine
