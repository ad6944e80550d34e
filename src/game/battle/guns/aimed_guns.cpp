/*
 * Gives the aimed guns two matching rows of points, one to fire from and one to aim at, and
 * launches a projectile along each pair. UseLines changes how many pairs fire and recentres both
 * rows together.
 */
#include "game/battle/guns/aimed_guns.h"

#include "game/battle/projectiles/bullet.h"
#include "game/battle/projectiles/rail.h"
#include "game/battle/projectiles/tesla.h"

namespace Shardvane::Scenes::GameScene::Guns {

void AimedGun::Init(Template bp, Sprite sprite) {
    BaseGun::Init(bp, sprite);
    // The levels' own count is kept because UseLines overwrites `Lines` during a spray.
    _ownLines = Lines;
    Object& holder = AddHolder(_layout.holder);
    // Both rows are built with the spray's two extra points from the start, so a spray only shifts
    // them and creates nothing.
    spawnBulletLine = {holder, "spawner_", Lines + kSprayLines, _layout.spawnSpacing, _layout.spawnHeight};
    targetBulletLine = {holder, "target_", Lines + kSprayLines, _layout.targetSpacing, _layout.targetHeight};
    UseLines(_ownLines);
}

void AimedGun::UseLines(int count) {
    Lines = count;
    spawnBulletLine.Centre(count);
    targetBulletLine.Centre(count);
}

void GunBullet::Shoot(Vec3 from, Vec2 target) const {
    Bullet& bullet = BaseBullet::Launch<Bullet>(BulletPrefab, from);
    bullet.Damage = Damage;
    bullet.SetTarget(target, target - Vec2(from));
}

void GunTesla::Shoot(Vec3 from, Vec2 target) const {
    BaseBullet::Launch<Tesla>(BulletPrefab, from).SetTarget(target, target - Vec2(from));
}

void GunRail::Shoot(Vec3 from, Vec2 target) const {
    BaseBullet::Launch<Rail>(BulletPrefab, from).SetTarget(target - Vec2(from));
}

} // namespace Shardvane::Scenes::GameScene::Guns
