#include "framework/components/layout_components.h"

namespace Extensions::Ostrovane::Components {

void ScrollRectEnsureVisible::SnapTo(Object& target) {
    constexpr float kShare = 0.95f;
    auto& row = target.Require<Widget>();
    auto& view = mScrollRect->Owner().Require<Widget>();
    // Heights down the screen, from a fresh layout. A panel that eases in may be scaled meanwhile.
    const Rect window = view.ScreenRect();
    // A hidden list has no place on the screen to measure from; it is snapped when it shows.
    if (window.Size().y <= 0 || view.Frame().Size().y <= 0) return;
    const Rect rowRect = row.ScreenRect();
    const float scale = window.Size().y / view.Frame().Size().y;
    const float contentTop = window.min.y - mScrollRect->ContentPosition() * scale;
    const float rowPivot = rowRect.min.y + row.pivot.y * rowRect.Size().y;
    const auto local = [&](float height) { return (height - window.min.y) / scale; };
    // The content's new offset below the window's top, in the window's own space.
    const float offset = local(contentTop) - local(kShare * rowPivot);
    mScrollRect->SetContentPosition(-offset);
}

float ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(const ScrollView& view, Object& child) {
    auto& row = child.Require<Widget>();
    const Rect frame = row.Frame();
    return frame.min[view.axis] + row.pivot[view.axis] * frame.Size()[view.axis];
}

} // namespace Extensions::Ostrovane::Components
