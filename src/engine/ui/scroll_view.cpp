#include "engine/ui/scroll_view.h"

#include "engine/ui/layout_pass.h"

namespace Engine {
namespace {

constexpr float kPixelsPerNotch = 140;
/// The part of its speed that a gliding list keeps from one frame to the next.
constexpr float kGlide = 0.955f;
constexpr float kRestingSpeed = 20;

} // namespace

float ScrollView::ContentPosition() const { return std::min(_position, Range()); }

void ScrollView::SetContentPosition(float position) {
    // A hidden list has no layout yet to say where it ends.
    _position = std::max(Owner().IsActive() ? std::min(position, Range()) : position, 0.0f);
    _speed = 0;
}

float ScrollView::Range() const {
    LayoutPass::Run(Owner());
    return LatestRange();
}

float ScrollView::PositionCentring(Object& descendant) const {
    LayoutPass::Run(Owner());
    return MiddleOf(descendant) - WindowLength() / 2;
}

void ScrollView::OnFrame() {
    if (std::abs(_speed) < kRestingSpeed) return;
    const float speed = _speed;
    const float target = _position + speed * Time::kFrameLength;
    SetContentPosition(target);
    if (_position == target) _speed = speed * kGlide;
}

float ScrollView::Shift() const { return std::min(_position, LatestRange()); }

void ScrollView::OnWheel(float notches) { SetContentPosition(ContentPosition() - notches * kPixelsPerNotch); }

float ScrollView::LatestRange() const {
    float end = 0;
    for (const Rect& frame : ContentFrames()) end = std::max(end, frame.max[axis]);
    if (const auto* layout = Owner().Get<Layout>()) {
        end += layout->padding.Total()[axis] - layout->padding.Before()[axis];
    }
    return std::max(end - WindowLength(), 0.0f);
}

} // namespace Engine
