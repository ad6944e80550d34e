/*
 * Ties a shot's motion to its being enabled, and gives the shot classes their damage and rotation
 * arithmetic.
 */
#include "game/battle/projectiles/base_bullet.h"

#include "game/data/support_properties.h"

namespace Shardvane::Scenes::GameScene::Bullets {

void BaseBullet::SetEnabled() {
    BaseGameObject::SetEnabled();
    New();
}

void BaseBullet::SetDisabled() {
    BaseGameObject::SetDisabled();
    Stop();
}

int BaseBullet::DamageOf(TypeGun weapon) {
    const auto level = static_cast<float>(SupportProperties::Of(weapon).Damage.Value);
    // The fraction is dropped: a level of 7 at a coefficient of 1.5 would give 10.
    return Saturating::Truncate<int>(level * Constants::COEFF_DAMAGE[weapon]);
}

void BaseBullet::PointAlong(Vec2 direction) {
    // Zero rotation points up, hence x before y and the minus: (1, 0) gives a quarter turn
    // clockwise.
    Owner().local.rotation = -std::atan2(direction.x, direction.y) * Constants::COEFF_RADIANCE;
}

void StraightShot::SetTarget(Vec2 target, Vec2 direction) {
    _targetMove = Vec3(target, 0);
    PointAlong(direction);
}

void StraightShot::OnFrame() {
    Vec3& position = Owner().local.position;
    position = MoveTowards(position, _targetMove, Constants::SPEED_BULLET * FlightTime());
}

} // namespace Shardvane::Scenes::GameScene::Bullets
