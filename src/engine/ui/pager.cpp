#include "engine/ui/pager.h"

#include "engine/ui/layout_pass.h"

namespace Engine {
namespace {

/// The part of the remaining way that a slide covers in a frame.
constexpr float kSlide = 0.2f;
/// Pixels a second from which a swipe turns the page however short it was.
constexpr float kFlickSpeed = 500;
/// Pages by which it can be pulled past either end.
constexpr float kOverpull = 0.3f;

/// From the middle of one page to that of the next.
float Pitch(const std::vector<Rect>& pages, Axis axis) {
    if (pages.size() < 2) return pages.empty() ? 0 : pages.front().Size()[axis];
    return (pages.back().Centre() - pages.front().Centre())[axis] / static_cast<float>(pages.size() - 1);
}

} // namespace

int Pager::PageCount() const {
    int count = 0;
    ForEachChildWidget(Owner(), [&](const Widget&) { ++count; });
    return count;
}

void Pager::GoTo(int page) {
    page = std::max(std::min(page, PageCount() - 1), 0);
    if (std::exchange(_page, page) != page) pageChanged.Emit(page);
}

void Pager::JumpTo(int page) {
    GoTo(page);
    _shown = static_cast<float>(_page);
}

void Pager::Reveal(Object& descendant) {
    LayoutPass::Run(Owner());
    const std::vector<Rect> pages = ContentFrames();
    const float middle = MiddleOf(descendant);
    const auto nearest =
        std::ranges::min_element(pages, {}, [&](const Rect& page) { return std::abs(page.Centre()[axis] - middle); });
    JumpTo(static_cast<int>(nearest - pages.begin()));
}

void Pager::OnStart() {
    if (reportsFirstPage) pageChanged.Emit(_page);
}

void Pager::OnFrame() {
    if (_dragged) return;
    const auto target = static_cast<float>(_page);
    _shown = std::abs(target - _shown) < 0.001f ? target : Lerp(_shown, target, kSlide);
}

void Pager::OnDisable() {
    _dragged = false;
    _shown = static_cast<float>(_page);
}

float Pager::Shift() const {
    const std::vector<Rect> pages = ContentFrames();
    if (pages.empty()) return 0;
    return pages.front().Centre()[axis] + _shown * Pitch(pages, axis) - WindowLength() / 2;
}

void Pager::OnDrag(float distance) {
    LayoutPass::Run(Owner());
    const float pitch = Pitch(ContentFrames(), axis);
    if (pitch <= 0) return;
    _dragged = true;
    _shown = std::clamp(_shown - distance / pitch, -kOverpull, static_cast<float>(PageCount() - 1) + kOverpull);
}

void Pager::OnDrop(float speed) {
    if (!std::exchange(_dragged, false)) return;
    const bool flicked = std::abs(speed) >= kFlickSpeed;
    GoTo(static_cast<int>(!flicked ? std::round(_shown) : speed < 0 ? std::ceil(_shown) : std::floor(_shown)));
}

void Pager::OnWheel(float notches) { GoTo(_page + (notches < 0 ? 1 : -1)); }

} // namespace Engine
