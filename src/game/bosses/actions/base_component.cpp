/*
 * Moves an object one bounded step toward a point for the movement actions.
 */
#include "game/bosses/actions/base_component.h"

namespace Shardvane::Scenes::GameScene::Boss::Components {

bool ApproachTarget(Object& moved, Vec3 target, float step) {
    const Vec3 position = moved.Position();
    const Vec3 offset = target - position;
    if (glm::dot(offset, offset) < kAtTarget) return true;
    // The step that lands still returns false; arrival is reported on the next call.
    moved.SetPosition(MoveTowards(position, target, step));
    return false;
}

} // namespace Shardvane::Scenes::GameScene::Boss::Components
