/*
 * Shifts an object sideways on each frame so that the pictures below it stay in view. It first
 * measures how far they reach by walking the tree of children, then takes that from the camera's
 * half width to get the limit for the parent's place. The gap between the allowed and the wanted
 * place becomes the object's local offset.
 */
#include "framework/components/in_view.h"

#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"

#include <algorithm>
#include <cmath>

namespace Extensions::Ostrovane::Components {

using namespace Engine;

namespace {

void Reach(const Object& object, float middle, float& reach) {
    if (!object.IsActive()) return;
    if (const auto* picture = object.Get<SpriteRenderer>(); picture && picture->IsEnabled() && picture->sprite) {
        const Pose pose = object.DrawnPose();
        const Vec2 size = picture->Size() * glm::abs(Vec2(pose.scale));
        const float turn = glm::radians(pose.rotation);
        // Half the width of the upright box around the turned picture: one of 4 by 2, turned by 90
        // degrees, gives (4 * 0 + 2 * 1) / 2 = 1.
        const float halfWidth = (size.x * std::abs(std::cos(turn)) + size.y * std::abs(std::sin(turn))) / 2;
        reach = std::max(reach, std::abs(pose.position.x - middle) + halfWidth);
    }
    for (const Object* child : object.Children()) Reach(*child, middle, reach);
}

/// Folds `x` back into [-limit, limit] as a ball that bounces between the two.
float Rebound(float x, float limit) {
    const float period = 4 * limit;
    // The second fmod makes a negative remainder positive. With a limit of 2 and x at 3, folded is
    // 5, which is past 4, so the result is 6 - 5 = 1.
    const float folded = std::fmod(std::fmod(x + limit, period) + period, period);
    return folded <= 2 * limit ? folded - limit : 3 * limit - folded;
}

} // namespace

float InView::HalfWidth() const {
    const Object& pictures = measured ? *measured : Owner();
    float reach = 0;
    // Measured from the object's own drawn place, so the shift of the last frame does not change
    // the reach.
    const float middle = pictures.DrawnPose().position.x;
    for (const Object* child : pictures.Children()) Reach(*child, middle, reach);
    return reach;
}

void InView::OnFrame() {
    const Object* parent = Owner().Parent();
    if (!parent) return;
    const Pose carrier = parent->DrawnPose();
    if (carrier.scale.x == 0) return;
    const float limit = Camera::kHalfWidth - HalfWidth();
    const float wanted = carrier.position.x;
    // Pictures too wide for the view are centred; this also keeps a zero period from Rebound and
    // reversed bounds from clamp.
    const float shown = limit <= 0 ? 0 : rebounds ? Rebound(wanted, limit) : std::clamp(wanted, -limit, limit);
    // The offset is in the parent's units, hence the division and the early return on a zero
    // scale.
    Owner().local.position.x = (shown - wanted) / carrier.scale.x;
}

} // namespace Extensions::Ostrovane::Components
