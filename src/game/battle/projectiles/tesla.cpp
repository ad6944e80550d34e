/*
 * Bursts as the bolt enters an enemy and again as it leaves, when it also launches the fan and
 * ends. Where the bolt then stands, seen from the enemy's centre, sets the fan's direction.
 */
#include "game/battle/projectiles/tesla.h"

#include "game/battle/projectiles/bullet.h"
#include "game/data/contacts.h"

namespace Shardvane::Scenes::GameScene::Bullets {

void Tesla::OnTriggerEnter(Collider& other) {
    if (Tags::IsEnemy(other)) {
        Burst(shrapnelGO);
    } else if (other.Tag() == Tags::TOP_COLLIDER) {
        Dispose();
    }
}

void Tesla::OnTriggerExit(Collider& other) {
    if (!Tags::IsEnemy(other)) return;
    Burst(shrapnelGO);
    FanOutFrom(other.Owner().Point());
    Dispose();
}

void Tesla::FanOutFrom(Vec2 centre) const {
    constexpr int kShotLine = 6;
    constexpr float kReach = 50;
    constexpr float kSpacing = 32;

    const Vec2 origin = Owner().Point();
    // Left at an enemy's very centre, the bullets would have nowhere to fly and stay on the field for good.
    const Vec2 ahead = IsSame(origin, centre) ? Vec2(0, 1) : Direction(origin - centre);
    // A quarter turn counter-clockwise: (0, 1) gives (-1, 0).
    const Vec2 aside(-ahead.y, ahead.x);
    for (int shot = 0; shot < kShotLine; ++shot) {
        // The targets lie evenly about the middle, at 80, 48, 16, -16, -48 and -80 along the side
        // axis.
        const Vec2 target = kReach * ahead + kSpacing * ((kShotLine - 1) / 2.0f - static_cast<float>(shot)) * aside;
        Bullet& bullet = Launch<Bullet>(prefBullet, Vec3(origin, 0));
        // Bullet's OnLaunch leaves the damage alone, so a pooled one would keep its earlier value.
        bullet.Damage = Damage;
        bullet.SetTarget(target, target - origin);
    }
}

} // namespace Shardvane::Scenes::GameScene::Bullets
