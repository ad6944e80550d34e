/*
 * Fits the game's area into the output at the largest whole-pixel size and gives what is left over
 * as two bars.
 */
#include "engine/graphics/viewport.h"

#include "engine/services/display.h"

#include <glm/common.hpp>

namespace Engine {

// A minimised window may report no size at all.
Viewport::Viewport(Vec2 outputSize) : _outputSize(glm::max(outputSize, 1.0f)) {
    const Vec2 room = _outputSize / kReferenceSize;
    // The tighter direction decides: an output of 2000 by 1600 holds 900 by 1600, from x = 550 to
    // 1450.
    const Vec2 size = glm::round(kReferenceSize * std::min(room.x, room.y));
    const Vec2 corner = glm::floor((_outputSize - size) / 2.0f);
    _area = {corner, corner + size};
}

std::array<Rect, 2> Viewport::Bars() const {
    // The direction with more left over has the bars.
    if (_outputSize.x - _area.Size().x > _outputSize.y - _area.Size().y) {
        return {{{{0, 0}, {_area.min.x, _outputSize.y}}, {{_area.max.x, 0}, _outputSize}}};
    }
    return {{{{0, 0}, {_outputSize.x, _area.min.y}}, {{0, _area.max.y}, _outputSize}}};
}

Viewport Viewport::Current() {
    const Display* display = Display::Find();
    return Viewport(display ? display->OutputSize() : kReferenceSize);
}

} // namespace Engine
