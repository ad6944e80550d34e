/*
 * Builds a short-lived tree that mirrors the active widgets, then writes each one's `_frame`,
 * whose corner is counted from that of its parent widget. On each axis, `Measure` fills every
 * `_wish` from the leaves up; `Settle` and `Take` then walk down, with `LineUp` dealing out the
 * room along a row or column. The horizontal axis has to be finished first, since a graphic's
 * height is asked for at its settled width.
 */
#include "engine/ui/layout_pass.h"

#include "engine/ui/graphic.h"
#include "engine/ui/scroller.h"

namespace Engine {

void LayoutPass::Run(const Object& object) {
    // The last widget met on the way up wins, because a parent's size can depend on its
    // children's.
    Widget* outermost = nullptr;
    for (const Object* above = &object; above; above = above->Parent()) {
        if (auto* widget = above->Get<Widget>()) outermost = widget;
    }

    const auto layOut = [](Widget& root) {
        LayoutPass pass(root);
        for (const Axis axis : {kHorizontal, kVertical}) {
            pass.Measure(axis);
            pass.Settle(axis, 0, kReferenceSize[axis], root.anchor[axis], root.pivot[axis]);
        }
    };
    if (outermost) {
        layOut(*outermost);
    } else {
        ForEachChildWidget(object, layOut);
    }
}

LayoutPass::LayoutPass(Widget& widget)
    : _widget(&widget), _layout(widget.Owner().Get<Layout>()), _graphic(widget.Owner().Get<Graphic>()),
      _scroller(widget.Owner().Get<Scroller>()) {
    // Inactive children get no node, so they take no room and keep the frames they had.
    ForEachChildWidget(widget.Owner(), [this](Widget& child) { _children.push_back(LayoutPass(child)); });
}

void LayoutPass::Measure(Axis axis) {
    for (LayoutPass& child : _children) child.Measure(axis);
    const float size = _widget->size[axis];
    // A filling widget wishes for its content's length too, so that a parent sized by its content
    // leaves room for it.
    _wish[axis] = Limited(axis, size >= 0 ? size : ContentLength(axis));
}

float LayoutPass::ContentLength(Axis axis) const {
    if (!_layout && _graphic) {
        return axis == kHorizontal ? _graphic->NaturalWidth() : _graphic->NaturalHeight(_widget->_frame.Size().x);
    }

    const bool along = _layout && _layout->axis == axis;
    float length = 0;
    float gap = 0;
    for (const LayoutPass& child : _children) {
        if (child._widget->floating) continue;
        const float taken = child._wish[axis] + child.Margins(axis);
        length = along ? length + gap + taken : std::max(length, taken);
        if (along) gap = _layout->spacing;
    }
    return length + (_layout ? _layout->padding.Total()[axis] : 0);
}

void LayoutPass::Settle(Axis axis, float start, float room, float anchor, float pivot) {
    const float size = _widget->size[axis];
    start += _widget->margin.Before()[axis];
    room -= Margins(axis);

    float length = _wish[axis];
    if (size == kFill) length = Limited(axis, room);
    // A fitting width gives way to the room, whereas a fitting height keeps its wish and may
    // overflow.
    if (size == kFit && axis == kHorizontal) length = Limited(axis, std::min(length, room));
    // The pivot is the point of the widget that lands on the anchor: with both at 0.5, a length of
    // 100 in a room of 300 starts at 100.
    Take(axis, start + room * anchor - length * pivot, length);
}

void LayoutPass::Take(Axis axis, float start, float length) {
    _widget->_frame.min[axis] = start + _widget->offset[axis];
    _widget->_frame.max[axis] = _widget->_frame.min[axis] + length;

    const float inset = _layout ? _layout->padding.Before()[axis] : 0;
    const float room = length - (_layout ? _layout->padding.Total()[axis] : 0);
    for (LayoutPass& child : _children) {
        if (!IsInLine(child)) {
            // Floating children, and all children where there is no layout, are placed in the
            // whole frame, padding included.
            child.Settle(axis, 0, length, child._widget->anchor[axis], child._widget->pivot[axis]);
        } else if (_layout->axis != axis) {
            child.Settle(axis, inset, room, _layout->alignment[axis], _layout->alignment[axis]);
        }
    }
    if (_layout && _layout->axis == axis) LineUp(axis, inset, room);
}

void LayoutPass::LineUp(Axis axis, float start, float room) {
    const bool endless = Scrolls(axis);
    // Each child takes off one spacing, though there is one gap fewer than children, so one is
    // added up front. In a room of 500 with spacing 10, a fixed 100 and two fills of flex 1 and 3
    // leave 380, dealt out as 95 and 285.
    float spare = room + _layout->spacing;
    float totalFlex = 0;
    float squeezable = 0;
    for (const LayoutPass& child : _children) {
        if (!IsInLine(child)) continue;
        const float size = child._widget->size[axis];
        spare -= _layout->spacing + child.Margins(axis) + (size == kFill ? 0 : child._wish[axis]);
        if (size == kFill) totalFlex += child._widget->flex;
        if (size == kFit) squeezable += child._wish[axis];
    }
    const bool squeezed = axis == kHorizontal && !endless && spare < 0 && squeezable > 0;

    const auto lengthOf = [&](const LayoutPass& child) {
        const float size = child._widget->size[axis];
        if (size == kFill && endless) return child.Limited(axis, room - child.Margins(axis));
        if (size == kFill) return child.Limited(axis, totalFlex > 0 ? spare * child._widget->flex / totalFlex : 0);
        // Two fitting widths of 200 in a room of 300, without spacing, are 100 too long out of
        // 400, so each shrinks by a quarter to 150.
        if (size == kFit && squeezed) return child.Limited(axis, child._wish[axis] * (1 + spare / squeezable));
        return child._wish[axis];
    };

    // Counted afresh, since limits may have changed a child's share; what that leaves over is not
    // dealt out again.
    float unused = room + _layout->spacing;
    for (const LayoutPass& child : _children) {
        if (IsInLine(child)) unused -= lengthOf(child) + child.Margins(axis) + _layout->spacing;
    }
    // A negative remainder would put the start of scrolled content before the window, where no
    // position from 0 up could show it.
    start += (endless ? std::max(unused, 0.0f) : unused) * _layout->alignment[axis];

    for (LayoutPass& child : _children) {
        if (!IsInLine(child)) continue;
        const float length = lengthOf(child);
        child.Take(axis, start + child._widget->margin.Before()[axis], length);
        start += length + child.Margins(axis) + _layout->spacing;
    }
}

bool LayoutPass::Scrolls(Axis axis) const { return _scroller && _scroller->axis == axis; }

float LayoutPass::Limited(Axis axis, float length) const {
    // The minimum is applied last, so it wins over a smaller maximum.
    return std::max(std::min(length, _widget->maxSize[axis]), _widget->minSize[axis]);
}

} // namespace Engine
