/*
 * Ends a bullet with a burst at an enemy, and without one at the top collider or on leaving a wall
 * or floor.
 */
#include "game/battle/projectiles/bullet.h"

#include "game/battle/flow/canvas_script.h"
#include "game/data/contacts.h"

namespace Shardvane::Scenes::GameScene::Bullets {

void Bullet::Render() {
    // Chosen at launch; a bullet in flight keeps its layer until Render is called again.
    _renderer->layer = CanvasScript::IsGuideInProgress() ? SortingLayer::Guide : SortingLayer::Default;
}

void Bullet::OnTriggerEnter(Collider& other) {
    if (Tags::IsEnemy(other)) {
        Burst(shrapnelGO);
        Dispose();
    } else if (other.Tag() == Tags::TOP_COLLIDER) {
        Dispose();
    }
}

void Bullet::OnTriggerExit(Collider& other) {
    if (Tags::IsWallOrFloor(other)) Dispose();
}

} // namespace Shardvane::Scenes::GameScene::Bullets
