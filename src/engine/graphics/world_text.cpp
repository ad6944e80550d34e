/*
 * Lays the text out again only when it differs from the cached copy, then draws it over its
 * backing, if any, at the object's drawn position.
 */
#include "engine/graphics/world_text.h"

#include "engine/core/object.h"
#include "engine/graphics/painter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void WorldText::Draw(Painter& painter) const {
    if (text != _laidOut) {
        _layout = TextLayout(text, {.size = 1});
        _laidOut = text;
    }
    const float width = _layout.Size().x;
    // A width of zero fails the test, so it is never divided by.
    const float fitted = maxWidth > 0 && width * size > maxWidth ? maxWidth / width : size;
    const Pose pose = Owner().DrawnPose();
    const float scale = fitted * std::abs(pose.scale.y) * kPixelsPerUnit;
    Vec2 centre = painter.Project(Vec2(pose.position));
    if (keepOnScreen) {
        // Capped at half the screen, so that the clamp's bounds cannot cross; a wider text is
        // centred.
        const float half = std::min((width / 2 + outline) * scale, kReferenceSize.x / 2);
        centre.x = std::clamp(centre.x, half, kReferenceSize.x - half);
    }
    if (backing) {
        const float side = std::max(_layout.Size().x, 1.0f) * scale * backingScale;
        painter.Draw(backing, Quad::Around(centre, Vec2(side)), backingColor.WithAlpha(backingColor.a * color.a));
    }
    painter.DrawText(_layout, centre, {color, outline, outlineColor}, scale);
}

} // namespace Engine
