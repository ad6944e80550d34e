#pragma once

#include "engine/ui/widget.h"

#include <vector>

namespace Engine {

class Graphic;
class Scroller;

/// Calls `visit` for each active widget right below `parent`. An object without a widget only groups its children.
template <class Visit>
void ForEachChildWidget(const Object& parent, const Visit& visit) {
    for (Object* child : parent.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (auto* widget = child->Get<Widget>()) {
            visit(*widget);
        } else {
            ForEachChildWidget(*child, visit);
        }
    }
}

/// Works out the frames of a tree of widgets: all the widths, then all the heights, which wrapped text makes depend on
/// the widths. On each axis, wishes are gathered from the leaves up and room is dealt out from the root down.
class LayoutPass {
public:
    /// For the whole tree of widgets that `object` is in or holds.
    static void Run(const Object& object);

private:
    explicit LayoutPass(Widget& widget);

    void Measure(Axis axis);
    float ContentLength(Axis axis) const;
    /// Takes its place within `room` pixels from `start`, by its anchor or else by its row's or column's alignment.
    void Settle(Axis axis, float start, float room, float anchor, float pivot);
    void Take(Axis axis, float start, float length);
    void LineUp(Axis axis, float start, float room);

    bool IsInLine(const LayoutPass& child) const { return _layout && !child._widget->floating; }
    bool Scrolls(Axis axis) const;
    float Limited(Axis axis, float length) const;
    float Margins(Axis axis) const { return _widget->margin.Total()[axis]; }

    Widget* _widget;
    const Layout* _layout;
    const Graphic* _graphic;
    const Scroller* _scroller;
    std::vector<LayoutPass> _children;
    Vec2 _wish{0};
};

} // namespace Engine
