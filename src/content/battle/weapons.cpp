/*
 * Builds the templates of what the guns fire, with their blasts and shrapnel, and gathers them
 * with the guns' pictures in the `GunsData` asset. All shots but the rail start in
 * `BuildProjectile`, which returns the projectile's component for the caller to finish. Blasts and
 * shrapnel that a shot refers to are filed first, because its builder captures the template that
 * `AddEffect` returns.
 */
#include "content/battle/battle_content.h"

#include "content/kit/field_kit.h"
#include "content/kit/theme.h"
#include "engine/animation/state_animator.h"
#include "game/battle/projectiles/bomb.h"
#include "game/battle/projectiles/bullet.h"
#include "game/battle/projectiles/rail.h"
#include "game/battle/projectiles/rocket.h"
#include "game/battle/projectiles/tesla.h"
#include "game/data/constants.h"
#include "game/data/data_assets.h"

namespace Shardvane::Content {
namespace {

// Colours both the rocket's effects and the `Tesla_O` shrapnel, so a change shows in both.
constexpr Color kOrange = Color::Hex(0xff7a1a);
constexpr Color kAcid = Color::Hex(0x8fe312);
constexpr Color kMagenta = Color::Hex(0xee2fc4);

/// There are thousands of these, so each is a single object.
template <class Projectile>
Projectile& BuildProjectile(Object& shot, Sprite sprite, float radius) {
    // The rail does not pass through here and sets the same tag and layer itself; change them
    // together.
    shot.tag = Tags::BULLET;
    shot.layer = Layers::kProjectile;
    // Put straight on the shot rather than through `AddLook`, which would give the picture an
    // object of its own.
    shot.Add<SpriteRenderer>(sprite, SortingLayer::Default, Depth::kProjectile);
    // `true` makes it a trigger: it reports what it touches without being pushed back.
    shot.Add<CircleCollider>(radius, true);
    return shot.Add<Projectile>();
}

/// `more` sets whatever else the projectile needs.
template <class Projectile>
Template AddStraightShot(std::string_view name, std::string_view art, Color sparks,
                         const std::function<void(Projectile&)>& more = {}) {
    // `name` makes both paths: "Tesla" gives "Prefabs/Particles/TeslaShrapnel" and
    // "Prefabs/Guns/Tesla". Two shots must not share a name.
    const Template shrapnel = AddEffect(fmt::format("Prefabs/Particles/{}Shrapnel", name), {Sparks(sparks, 4, 0.6f)});
    // The sprite is looked up once, here, and captured, so building a shot does not look it up
    // again.
    return Template::Add(fmt::format("Prefabs/Guns/{}", name), [=, sprite = Art(art)](Object& object) {
        auto& shot = BuildProjectile<Projectile>(object, sprite, 0.07f);
        shot.shrapnelGO = shrapnel;
        // Calling an empty `std::function` throws, and `more` is empty for shots that need nothing
        // else.
        if (more) more(shot);
    });
}

// One radius sizes all four parts: the rocket's 0.55 gives 0.33 to the smoke, 1.1 to the flash and
// 0.55 to the ring and the sparks.
Template AddBlast(std::string_view path, Color color, float radius) {
    return AddEffect(path, {Smoke(4, radius * 0.6f), Flash(color.WithAlpha(0.7f), radius * 2),
                            Shockwave(color.WithAlpha(0.7f), radius), Sparks(Theme::kGoldText, 10, radius)});
}

Template AddRocket() {
    const Template blast = AddBlast("Prefabs/Particles/RocketExpl", kOrange, 0.55f);
    // One step below the projectiles' depth, so the trail is drawn behind the rocket.
    const ParticleSettings trail{.sprite = Art("Particles/glow"),
                                 .layer = SortingLayer::Default,
                                 .order = Depth::kProjectile - 1,
                                 .rate = 60,
                                 .loop = true,
                                 .lifetime = 0.18f,
                                 .size = 0.28f,
                                 .endScale = 0.3f,
                                 .color = kOrange};
    return Template::Add("Prefabs/Guns/Rocket", [=](Object& rocket) {
        BuildProjectile<Rocket>(rocket, Art("Projectiles/rocket"), 0.1f).prefExplRocket = blast;
        rocket.Add<ParticleSystem>(trail);
    });
}

Template AddShell() {
    // The returned templates are dropped, so these two blasts can be reached only by their paths.
    // The bonus blast is half as large again as the plain one.
    AddBlast("Prefabs/Particles/BombExpl", kMagenta, Constants::RADIUS_DAMAGE_MORTIRA);
    AddBlast("Prefabs/Particles/BombExplBonus", Theme::kGold, Constants::RADIUS_DAMAGE_MORTIRA * 1.5f);
    return Template::Add("Prefabs/Guns/Bomb", [](Object& shell) {
        auto& bomb = BuildProjectile<Bomb>(shell, Art("Projectiles/shell"), 0.12f);
        // `BuildProjectile` has already added the collider, so it is only fetched; the rigid body
        // is new, as the other shots get none here.
        bomb.cc2D = shell.Require<CircleCollider>();
        bomb.rb2D = shell.Add<RigidBody>();
    });
}

Template AddRail() {
    // From the gun to the top of the screen, so that it reaches nothing that the player cannot see.
    static constexpr Vec2 kBeam{0.16f, 8.3f};
    // Sets both the rail's timer and the length of its fade. Being static, it can be used in the
    // builder without a capture.
    static constexpr float kLife = 0.3f;
    // The fade ends one frame after the timer, so the beam is still thinning when its time runs
    // out instead of having vanished already.
    const AnimationSet fading(
        {{.name = "Fade",
          .keys = {{.time = 0, .stretch = {1.5f, 1}},
                   {.time = kLife + Time::kFrameLength, .stretch = {0, 1}, .ease = Ease::InQuad}}}},
        "Fade");
    return Template::Add("Prefabs/Guns/Rail", [fading](Object& rail) {
        // Collider and picture are both centred half a beam up, at 4.15, so the beam starts at the
        // rail's own position and runs 8.3 upward.
        const Vec2 middle(0, kBeam.y / 2);
        rail.tag = Tags::BULLET;
        rail.layer = Layers::kProjectile;
        rail.Add<BoxCollider>(kBeam, true).offset = middle;
        rail.Add<Rail>().timerDisable = kLife;
        SpriteRenderer& beam =
            AddLook(rail, {.art = "Projectiles/rail", .at = middle, .order = Depth::kProjectile, .additive = true});
        // Drawn three times as wide as it hits, 0.48 against 0.16, so the glow at the sides
        // touches nothing.
        beam.size = Vec2(3 * kBeam.x, kBeam.y);
        beam.Owner().Add<StateAnimator>(fading);
    });
}

} // namespace

void AddWeaponTemplates() {
    // Made before the table because it is used twice: as `pref_bullet` and, captured below, as the
    // template that each `Tesla` bolt holds.
    const Template bullet = AddStraightShot<Bullet>("Bullet", "Projectiles/bullet", Theme::kCyanText);
    const GunsData guns{
        .pref_bullet = bullet,
        .sprite_bullet_gun_blue = Art("Guns/bullet_blue"),
        .sprite_bullet_gun_purple = Art("Guns/bullet_purple"),
        .pref_rocket = AddRocket(),
        .sprite_rocket_gun_blue = Art("Guns/rocket_blue"),
        .sprite_rocket_gun_purple = Art("Guns/rocket_purple"),
        .pref_mortira = AddShell(),
        .sprite_mortira_gun_blue = Art("Guns/mortira_blue"),
        .sprite_mortira_gun_purple = Art("Guns/mortira_purple"),
        .pref_teslaBullet = AddStraightShot<Tesla>("Tesla", "Projectiles/tesla", Theme::kVioletText,
                                                   [bullet](Tesla& bolt) { bolt.prefBullet = bullet; }),
        .pref_teslaBullet_G = AddStraightShot<Tesla_G>("Tesla_G", "Projectiles/tesla_g", kAcid),
        .pref_teslaBullet_O = AddStraightShot<Tesla_O>("Tesla_O", "Projectiles/tesla_o", kOrange),
        .sprite_tesla_gun_blue = Art("Guns/tesla_blue"),
        .sprite_tesla_gun_purple = Art("Guns/tesla_purple"),
        .sprite_tesla_gun_green = Art("Guns/tesla_green"),
        .sprite_tesla_gun_orange = Art("Guns/tesla_orange"),
        .pref_rail = AddRail(),
        .sprite_rail_gun_blue = Art("Guns/rail_blue"),
        .sprite_rail_gun_purple = Art("Guns/rail_purple"),
    };
    // Templates and sprites are settled at registration; the loader returns a copy of them.
    Resources::Add(GunsData::kPath, [guns] { return guns; });
}

} // namespace Shardvane::Content
