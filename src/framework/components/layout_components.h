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

    void SnapTo(Object& target) { mScrollRect->Reveal(target); }
};

class ScrollRectExtensions {
public:
    /// The content position that puts the child in the middle of the window.
    static float GetSnapToPositionToBringChildIntoView(const ScrollView& view, Object& child) {
        return view.PositionCentring(child);
    }
};

} // namespace Extensions::Ostrovane::Components
