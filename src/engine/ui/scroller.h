#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// A window on widgets that slide along one axis: those below its own, which it clips. They are usually lined up by a
/// `Layout` on the same object; one that fills along that axis is as long as the window.
class Scroller : public Component {
public:
    Axis axis;

    /// Slides at once to show a widget at any depth below it.
    virtual void Reveal(Object& descendant) = 0;

protected:
    explicit Scroller(Axis direction) : axis(direction) {}

    /// Of the latest layout: the window's length, and the frames of the widgets in it.
    float WindowLength() const;
    std::vector<Rect> ContentFrames() const;
    /// How far along the content the middle of a widget lies, in the latest layout.
    float MiddleOf(const Object& descendant) const;

private:
    friend struct Placement;
    friend class TouchRouter;

    /// How far the content has slid towards its end, in the latest layout.
    virtual float Shift() const = 0;

    // Distances and speeds are the finger's, along the axis.
    virtual void OnTouch() {}
    virtual void OnDrag(float distance) = 0;
    virtual void OnDrop(float speed) = 0;
    virtual void OnWheel(float notches) = 0;
};

} // namespace Engine
