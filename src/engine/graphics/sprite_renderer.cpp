#include "engine/graphics/sprite_renderer.h"

#include "engine/core/object.h"
#include "engine/graphics/painter.h"

namespace Engine {

void SpriteRenderer::Draw(Painter& painter) const {
    if (!sprite) return;
    if (fillsBars) painter.FillBars(sprite, color);
    const Pose pose = Owner().DrawnPose();
    const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
    painter.Draw(sprite, painter.Project(Vec2(pose.position), Size() * Vec2(pose.scale) * mirror, pose.rotation), color,
                 additive ? Blend::Additive : Blend::Normal);
}

} // namespace Engine
