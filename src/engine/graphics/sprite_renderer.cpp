#include "engine/graphics/sprite_renderer.h"

#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"

namespace Engine {

void SpriteRenderer::Draw(Painter& painter) const {
    if (!sprite) return;
    const Pose pose = Owner().DrawnPose();
    const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
    const Quad quad = painter.Project(Vec2(pose.position), Size() * Vec2(pose.scale) * mirror, pose.rotation);
    if (fillsBars) {
        // Where it rests, upright and without the camera's shake: the bars keep still, and need not be cut anew
        // for every frame of a shake.
        const Vec2 centre = Camera::WorldToScreen(Vec2(pose.position));
        const Vec2 half = glm::abs(Size() * Vec2(pose.scale)) * (kPixelsPerUnit / 2);
        painter.FillBars(sprite, {centre - half, centre + half}, color);
    }
    painter.Draw(sprite, quad, color, additive ? Blend::Additive : Blend::Normal);
}

} // namespace Engine
