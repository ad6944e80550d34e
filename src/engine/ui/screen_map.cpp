/*
 * Lists the widgets of the canvases in drawing order, each parent before its children, so that a
 * later entry lies on top of an earlier one. Each canvas is laid out before its widgets are
 * placed. Touch questions are answered from that list: `TargetAt` searches it from the back, and
 * `IsCovered` builds on its answer.
 */
#include "engine/ui/screen_map.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/scroller.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"

#include <algorithm>

namespace Engine {
namespace {

template <class T>
T* GetLive(const Object& object) {
    T* component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

/// Whether `inner` is `outer` or lies below it.
bool IsIn(const Object* inner, const Object& outer) {
    while (inner && inner != &outer) inner = inner->Parent();
    return inner != nullptr;
}

bool TakesTouches(const Object& object) {
    const auto* image = GetLive<UiImage>(object);
    // A live button takes touches even while it is not interactable, so they do not fall through
    // to what lies behind it.
    return (image && image->blocksTouches) || GetLive<UiButton>(object) || GetLive<Scroller>(object);
}

} // namespace

ScreenMap::ScreenMap() {
    for (const Drawable* drawable : Drawable::InDrawingOrder()) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(drawable)) Add(*canvas);
    }
}

Object* ScreenMap::TargetAt(Vec2 point) const {
    const auto top = std::find_if(_entries.rbegin(), _entries.rend(), [point](const Entry& entry) {
        return entry.placement.VisibleBounds().Contains(point) && TakesTouches(*entry.object);
    });
    return top == _entries.rend() ? nullptr : top->object;
}

bool ScreenMap::IsCovered(const Object& object, Vec2 point) const {
    const Object* target = TargetAt(point);
    // A point where nothing takes touches counts as not covered.
    return target && !IsIn(target, object);
}

bool ScreenMap::IsBuried(const Object& object, const Object& scroller) const {
    const auto mine = std::ranges::find(_entries, &object, &Entry::object);
    if (mine == _entries.end()) return false;
    // Scrolling moves them together, so their bounds are compared as laid out, clipped or not.
    const Vec2 middle = mine->placement.Bounds().Centre();
    // Later entries are drawn over this one. Those inside the object are part of it, and those
    // outside the scroller do not move along with it.
    return std::any_of(std::next(mine), _entries.end(), [&](const Entry& entry) {
        return !IsIn(entry.object, object) && IsIn(entry.object, scroller) && TakesTouches(*entry.object) &&
               entry.placement.Bounds().Contains(middle);
    });
}

void ScreenMap::Add(const Canvas& canvas) {
    Object& root = canvas.Owner();
    // Has to come before `Placement::Of`, which reads the frames that this writes.
    LayoutPass::Run(root);
    Add(root, root.Parent() ? Placement::Of(*root.Parent()) : Placement{});
}

void ScreenMap::Add(Object& object, Placement placement) {
    if (const auto* widget = object.Get<Widget>()) {
        placement = placement.Inner(*widget);
        _entries.push_back({&object, placement});
    }
    for (Object* child : object.Children()) {
        // A nested canvas has its own turn in the drawing order; entering it here as well would
        // list its widgets twice.
        if (child->IsActive() && !child->Get<Canvas>()) Add(*child, placement);
    }
}

} // namespace Engine
