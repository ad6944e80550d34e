#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "framework/framework.h"

namespace Extensions::Ostrovane::Components {

/// Lays its widget out afresh whenever it is enabled.
class LayoutRebuild final : public Component {
    void OnEnable() override { Owner().Require<Widget>().Rebuild(); }
};

/// Scrolls a list to one of its rows.
class ScrollRectEnsureVisible final : public Component {
public:
    Handle<ScrollView> mScrollRect;

    /// The row's pivot comes to rest below the window's top by a twentieth of how far down the screen it lay before,
    /// so a row comes to the top of a list near the top of the screen, and a little lower in one further down.
    void SnapTo(Object& target);
};

class ScrollRectExtensions {
public:
    /// The content position, from a fresh layout and not yet kept within range, that brings the pivot of a row of
    /// the list to the window's start. The window is the view itself, so its own place adds nothing.
    static float GetSnapToPositionToBringChildIntoView(const ScrollView& view, Object& child);
};

} // namespace Extensions::Ostrovane::Components
