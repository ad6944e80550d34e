/*
 * Tells which buttons and texts the UI shows and where a touch would reach a button. Buttons and
 * Texts each build a new screen map, so an answer holds for the moment of the call. Reveal scrolls
 * an object into view, after which the buttons have to be asked for again.
 */
#include "engine/ui/inspection.h"

#include "engine/ui/label.h"
#include "engine/ui/screen_map.h"
#include "engine/ui/scroller.h"

namespace Engine::Inspection {
namespace {

std::string ShownText(const Object& object) {
    const auto* label = object.Get<Label>();
    return label && label->IsLive() ? label->text : std::string();
}

// Depth first, with an object's own text before that of its children; empty if none has any.
std::string FirstText(const Object& object) {
    std::string text = ShownText(object);
    for (const Object* child : object.Children()) {
        if (text.empty()) text = FirstText(*child);
    }
    return text;
}

/// Its middle if that is free, or else any of a few points around that.
std::optional<Vec2> FindTouchPoint(const ScreenMap& map, const ScreenMap::Entry& entry) {
    const Rect seen = entry.placement.VisibleBounds();
    // For visible bounds from (100, 100) to (200, 140) this tries (150, 120), (120, 120) and (180,
    // 120), then the same three at a y of 108 and of 132.
    for (const float y : {0.5f, 0.2f, 0.8f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = seen.min + seen.Size() * Vec2(x, y);
            if (map.TargetAt(point) == entry.object) return point;
        }
    }
    return std::nullopt;
}

// Looks for a scroller above the object whose centre is free to be touched. One that the object is
// buried in ends the search, while one that is merely covered passes it on to the next above.
bool IsInReachableScroller(const ScreenMap& map, const Object& object) {
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (!above->Get<Scroller>()) continue;
        if (map.IsBuried(object, *above)) return false;
        const Rect window = Placement::Of(*above).VisibleBounds();
        if (window.Contains(window.Centre()) && !map.IsCovered(*above, window.Centre())) return true;
    }
    return false;
}

} // namespace

std::vector<Button> Buttons() {
    const ScreenMap map;
    std::vector<Button> buttons;
    for (const ScreenMap::Entry& entry : map.Entries()) {
        auto* button = entry.object->Get<UiButton>();
        // One that has not begun to fade in would take a touch, but no player would know to touch it.
        if (!button || !button->IsLive() || entry.placement.tint.a <= 0) continue;
        // A button without a touch point counts as covered only if no reachable scroller holds it.
        const std::optional<Vec2> touchPoint = FindTouchPoint(map, entry);
        buttons.push_back({.button = button,
                           .name = entry.object->name,
                           .text = FirstText(*entry.object),
                           .interactable = button->interactable,
                           .rect = entry.placement.Bounds(),
                           .touchPoint = touchPoint,
                           .covered = !touchPoint && !IsInReachableScroller(map, *entry.object)});
    }
    return buttons;
}

std::vector<std::string> Texts() {
    const ScreenMap map;
    std::vector<std::string> texts;
    for (const auto& [object, placement] : map.Entries()) {
        std::string text = ShownText(*object);
        if (!text.empty() && placement.IsVisible()) texts.push_back(std::move(text));
    }
    return texts;
}

// Goes from the innermost scroller outwards, so each outer one works with the place that the inner
// one has given the object.
void Reveal(Object& object) {
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (auto* scroller = above->Get<Scroller>()) scroller->Reveal(object);
    }
}

} // namespace Engine::Inspection
