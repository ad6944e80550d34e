/*
 * Works out how far a button has sunk from the router's frame count whenever asked, so nothing is
 * updated per frame.
 */
#include "engine/ui/ui_button.h"

#include "engine/ui/touch_router.h"

namespace Engine {
namespace {

constexpr float kFramesToSink = 3;
constexpr float kFramesToRise = 7;

} // namespace

void UiButton::OnDisable() {
    _pressed = false;
    _depthAtChange = 0;
}

void UiButton::SetPressed(bool pressed) {
    if (pressed == _pressed) return;
    // Read before `_pressed` flips, so that a press halfway through rising starts from the depth
    // shown.
    _depthAtChange = Depth();
    _changedAt = TouchRouter::Get().Frame();
    _pressed = pressed;
}

float UiButton::Depth() const {
    // The added one makes a change count in its own frame: a press from rest gives 1/3 at once and
    // 1 two frames later.
    const auto frames = static_cast<float>(TouchRouter::Get().Frame() - _changedAt + 1);
    return Clamp01(_depthAtChange + (_pressed ? frames / kFramesToSink : -frames / kFramesToRise));
}

} // namespace Engine
