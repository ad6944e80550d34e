/*
 * Measures a scroller's window and content in the pixels of the latest layout, before any sliding,
 * so callers that need fresh numbers run a `LayoutPass` first.
 */
#include "engine/ui/scroller.h"

#include "engine/ui/layout_pass.h"

namespace Engine {

float Scroller::WindowLength() const { return Owner().Require<Widget>()._frame.Size()[axis]; }

std::vector<Rect> Scroller::ContentFrames() const {
    std::vector<Rect> frames;
    ForEachChildWidget(Owner(), [&](const Widget& child) { frames.push_back(child._frame); });
    return frames;
}

float Scroller::MiddleOf(const Object& descendant) const {
    const auto* widget = descendant.GetInParents<Widget>();
    float middle = widget ? widget->_frame.Size()[axis] / 2 : 0;
    for (const Object* part = &descendant; part && part != &Owner(); part = part->Parent()) {
        // Each frame starts from its parent widget's corner, so the starts add up: a widget 40
        // long at 20 in a row at 300 has its middle at 340.
        if (const auto* framed = part->Get<Widget>()) middle += framed->_frame.min[axis];
    }
    return middle;
}

} // namespace Engine
