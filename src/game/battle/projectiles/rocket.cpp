/*
 * Flies a rocket towards one enemy, chosen once at launch. While that target lasts, the frames
 * keep storing a far point along the present heading; once it is gone, the rocket makes for the
 * last point stored. Touching any enemy, not just the target, ends it with a burst.
 */
#include "game/battle/projectiles/rocket.h"

#include "game/data/battle_properties.h"
#include "game/data/contacts.h"

#include <limits>

namespace Shardvane::Scenes::GameScene::Bullets {

void Rocket::OnLaunch() {
    Damage = DamageOf(TypeGun::ROCKET);
    _target = NearestEnemy();
    // Serves until a heading is stored: with no enemy on the field it flies straight up.
    _lastDirectionToTarget = Owner().Position() + Vec3(0, 100, 0);
}

void Rocket::OnFrame() {
    constexpr float kFarther = 200;
    // From nearer than this the far point would lie inside the field, and the rocket would come to rest there.
    constexpr float kLeastOffset = 0.1f;

    Vec3& position = Owner().local.position;
    const Vec3 goal = _target ? _target->Position() : _lastDirectionToTarget;
    position = MoveTowards(position, goal, Constants::SPEED_ROCKET * DEFAULT_COEFF_SPEED * coeffBonus * FlightTime());

    const Vec3 offset = goal - position;
    // Without a target the stored point must stay as it is, or the course would change on the way
    // out.
    if (!_target || glm::length(Vec2(offset)) < kLeastOffset) return;
    PointAlong(Vec2(offset));
    // An offset of (0.3, 0.4) stores the point (60, 80).
    _lastDirectionToTarget = kFarther * offset;
}

void Rocket::OnTriggerEnter(Collider& other) {
    if (!Tags::IsEnemy(other)) return;
    Burst(prefExplRocket);
    Dispose();
}

void Rocket::OnTriggerExit(Collider& other) {
    if (other.Tag() == Tags::TOP_COLLIDER || Tags::IsWallOrFloor(other)) Dispose();
}

Handle<Object> Rocket::NearestEnemy() const {
    Handle<Object> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const auto* enemies : {&BattleProperties::CrystalsPrimary(), &BattleProperties::CrystalsChildren()}) {
        for (const auto& enemy : *enemies) {
            if (!enemy || !enemy->IsActive()) continue;
            const float distance = glm::distance(enemy->Owner().Position(), Owner().Position());
            // A tie keeps the earlier find, so a primary crystal goes before a child at the same
            // distance.
            if (distance >= least) continue;
            least = distance;
            nearest = enemy->Owner();
        }
    }
    return nearest;
}

} // namespace Shardvane::Scenes::GameScene::Bullets
