#include "engine/graphics/world_text.h"

#include "engine/core/object.h"
#include "engine/graphics/painter.h"

namespace Engine {

void WorldText::Draw(Painter& painter) const {
    if (text != _laidOut) {
        _layout = TextLayout(text, {.size = 1});
        _laidOut = text;
    }
    const float width = _layout.Size().x;
    const float fitted = maxWidth > 0 && width * size > maxWidth ? maxWidth / width : size;
    const Pose pose = Owner().DrawnPose();
    painter.DrawText(_layout, painter.Project(Vec2(pose.position)), {color, outline, outlineColor},
                     fitted * std::abs(pose.scale.y) * kPixelsPerUnit);
}

} // namespace Engine
