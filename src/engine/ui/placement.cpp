/*
 * Turns the frames of the latest layout into places on the screen by handing a `Placement` down
 * from parent to child. `Inner` is the step for one widget, and `Of` repeats it from the root down
 * to an object. A scroller's shift and clip take effect when `Inner` is called for its children,
 * so it moves and cuts its content but not itself.
 */
#include "engine/ui/placement.h"

#include "engine/ui/scroller.h"
#include "engine/ui/ui_button.h"

#include <glm/common.hpp>

namespace Engine {
namespace {

constexpr float kSunkScale = 0.93f;
constexpr Color kSunkTint{0.82f, 0.82f, 0.88f};
constexpr Color kDimmedTint{0.55f, 0.55f, 0.62f};

} // namespace

Placement Placement::Of(const Object& object) {
    const Placement outer = object.Parent() ? Of(*object.Parent()) : Placement{};
    const Widget* widget = object.Get<Widget>();
    return widget ? outer.Inner(*widget) : outer;
}

Placement Placement::Inner(const Widget& child) const {
    const Object& object = child.Owner();
    const Vec2 moved{object.local.position.x, -object.local.position.y};

    Placement inner;
    // Frames count from the parent's corner but `ToScreen` from its centre, hence the half size.
    inner.centre = ToScreen(child._frame.Centre() - size * 0.5f - _contentShift + moved);
    inner.size = child._frame.Size();
    inner.scale = scale * Vec2(object.local.scale);
    inner.rotation = rotation + object.local.rotation;
    inner.tint = tint.WithAlpha(tint.a * Clamp01(child.opacity));
    inner.clip = _clipsContent ? VisibleBounds() : clip;

    if (const auto* button = object.Get<UiButton>(); button && button->showsState) {
        // The centre is already set, so the button shrinks in place, and its children with it: at
        // depth 0.5 the scale is 0.965.
        inner.scale *= Lerp(1.0f, kSunkScale, button->Depth());
        inner.tint = inner.tint * (button->interactable && !button->dimmed ? Lerp(Color{}, kSunkTint, button->Depth())
                                                                           : kDimmedTint);
    }
    if (const auto* scroller = object.Get<Scroller>()) {
        inner._contentShift[scroller->axis] = scroller->Shift();
        inner._clipsContent = true;
    }
    return inner;
}

Rect Placement::Bounds() const {
    const Vec2 half = size * scale * 0.5f;
    // A widget of 100 by 40 turned by 90 degrees reaches 20 sideways and 50 up, so its bounds are
    // 40 by 100.
    const Vec2 reach = glm::abs(Rotated({half.x, 0}, rotation)) + glm::abs(Rotated({0, half.y}, rotation));
    return {centre - reach, centre + reach};
}

Rect Placement::VisibleBounds() const {
    const Rect bounds = Bounds();
    const Vec2 min = glm::max(bounds.min, clip.min);
    // Outside the clip this gives an empty rectangle at `min` instead of one turned inside out.
    return {min, glm::max(min, glm::min(bounds.max, clip.max))};
}

bool Placement::IsVisible() const {
    const Vec2 seen = VisibleBounds().Size();
    return tint.a > 0 && seen.x > 0 && seen.y > 0;
}

} // namespace Engine
