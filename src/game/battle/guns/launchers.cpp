/*
 * Sets up the rocket and mortar guns, each with a single row of spawn points and no targets. The
 * mortar's spray changes the data that Bomb holds for all bombs rather than the number of lines.
 */
#include "game/battle/guns/launchers.h"

#include "game/battle/projectiles/bomb.h"
#include "game/battle/projectiles/rocket.h"

namespace Shardvane::Scenes::GameScene::Guns {

void GunRocket::Init(Template bp, Sprite sprite) {
    BaseGun::Init(bp, sprite);
    spawnRocketPosition = {AddHolder("SpawnerRocket"), "spawner_", Lines, OFFSET_SPAWN_X, OFFSET_SPAWN_Y_LOCAL};
}

void GunRocket::Fire(int line) {
    BaseBullet::Launch<Rocket>(BulletPrefab, spawnRocketPosition[line]);
    // The qualified call gets past this class's empty override, so a volley of three rockets plays
    // three sounds and none follows from the loop.
    BaseGun::PlaySound();
}

void GunMortira::Init(Template bp, Sprite sprite) {
    constexpr Vec3 kPosMortiraGun{0, -0.64f, 0};

    BaseGun::Init(bp, sprite);
    Owner().Children().front()->local.position = kPosMortiraGun;
    spawnBombPosition = {AddHolder("SpawnerBomb"), "spawner_", Lines, OFFSET_SPAWN_X, OFFSET_SPAWN_Y};
    prefBombExpl = Template::Require("Prefabs/Particles/BombExpl");
    prefBombExplBonus = Template::Require("Prefabs/Particles/BombExplBonus");
    // Clears a spray's wider blast that an earlier gun may have left in Bomb. It has to follow the
    // loading of `prefBombExpl`, which it hands over.
    End_BulletSpray();
}

void GunMortira::BulletSpray() { Bomb::SetDataForBonus(prefBombExplBonus, Constants::RADIUS_DAMAGE_MORTIRA * 1.5f); }

void GunMortira::End_BulletSpray() { Bomb::SetDataForBonus(prefBombExpl, Constants::RADIUS_DAMAGE_MORTIRA); }

void GunMortira::Fire(int line) { BaseBullet::Launch<Bomb>(BulletPrefab, spawnBombPosition[line]); }

} // namespace Shardvane::Scenes::GameScene::Guns
