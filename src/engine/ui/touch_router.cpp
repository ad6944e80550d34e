#include "engine/ui/touch_router.h"

#include "engine/input/input.h"
#include "engine/ui/screen_map.h"

namespace Engine {
namespace {

/// Pixels that a finger may wander before a press becomes a drag.
constexpr float kDragThreshold = 24;
constexpr float kSpeedSmoothing = 0.4f;

/// The nearest live scroller at or above `object` that slides along `axis`.
Scroller* ScrollerAround(const Object* object, Axis axis) {
    for (; object; object = object->Parent()) {
        auto* scroller = object->Get<Scroller>();
        if (scroller && scroller->IsLive() && scroller->axis == axis) return scroller;
    }
    return nullptr;
}

/// With some leeway, so that its own sinking cannot take it from under the finger.
bool IsOver(const UiButton& button, Vec2 point) {
    constexpr float kLeeway = 0.04f;
    const Rect rect = button.Owner().Require<Widget>().ScreenRect();
    const Vec2 leeway = rect.Size() * kLeeway;
    return Rect{rect.min - leeway, rect.max + leeway}.Contains(point);
}

} // namespace

void TouchRouter::RunFrame() {
    ++_frame;
    if (Input::Wheel() != 0) TurnWheel(Input::Wheel());

    const std::optional<Touch> touch = Input::Pointer();
    if (!touch) return;
    if (touch->phase == TouchPhase::Began) Begin(touch->position);
    Follow(touch->position);
    if (touch->IsOver()) End(touch->phase == TouchPhase::Ended);
}

void TouchRouter::Begin(Vec2 point) {
    Object* target = ScreenMap().TargetAt(point);
    if (!target) return;
    Input::Claim();

    _gesture = {.target = target, .start = point, .last = point};
    if (auto* button = target->Get<UiButton>(); button && button->interactable) _gesture.button = button;
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (Scroller* scroller = ScrollerAround(target, axis)) scroller->OnTouch();
    }
}

void TouchRouter::Follow(Vec2 point) {
    Vec2 moved = point - std::exchange(_gesture.last, point);
    _gesture.speed = Lerp(_gesture.speed, moved / Time::kFrameLength, kSpeedSmoothing);

    const Vec2 travel = point - _gesture.start;
    if (!_gesture.dragged && glm::length(travel) > kDragThreshold) {
        const Axis axis = std::abs(travel.x) > std::abs(travel.y) ? kHorizontal : kVertical;
        _gesture.dragged = ScrollerAround(_gesture.target.Get(), axis);
        moved = travel;
    }

    if (Scroller* scroller = _gesture.dragged.Get(); scroller && scroller->IsLive()) {
        scroller->OnDrag(moved[scroller->axis]);
    }
    if (UiButton* button = _gesture.button.Get()) {
        // A finger that stays where it came down keeps its button even as the button slides or grows away under it,
        // as on a carousel still settling or a dialog still easing in; one that wanders keeps it only while on it.
        const bool isStill = glm::length(travel) <= kDragThreshold;
        const bool isOn = isStill || IsOver(*button, point);
        button->SetPressed(!_gesture.dragged && button->IsLive() && button->interactable && isOn);
    }
}

void TouchRouter::End(bool lifted) {
    const Gesture gesture = std::exchange(_gesture, {});
    if (Scroller* scroller = gesture.dragged.Get(); scroller && scroller->IsLive()) {
        scroller->OnDrop(lifted ? gesture.speed[scroller->axis] : 0);
    }
    if (UiButton* button = gesture.button.Get(); button && button->IsPressed()) {
        button->SetPressed(false);
        // A dialog may have opened over it since the finger came down. That is judged where the finger is, or where
        // the button has gone if it has slid away from under a finger that stayed.
        const ScreenMap map;
        const Rect seen = Placement::Of(button->Owner()).VisibleBounds();
        const Vec2 point = seen.Contains(gesture.last) ? gesture.last : seen.Centre();
        if (lifted && !map.IsCovered(button->Owner(), point)) button->clicked.Emit();
    }
}

void TouchRouter::TurnWheel(float notches) {
    const Object* target = ScreenMap().TargetAt(Input::PointerPosition());
    Scroller* scroller = ScrollerAround(target, kVertical);
    if (!scroller) scroller = ScrollerAround(target, kHorizontal);
    if (scroller) scroller->OnWheel(notches);
}

} // namespace Engine
