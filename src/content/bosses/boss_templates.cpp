/*
 * Puts together the bosses, their satellite, the stone and the hit point text. The numbered bosses
 * and the satellite all go through `BuildBoss` and differ here only in type, art and scale. The
 * stone is built by hand, because it moves as a crystal does, with a rigid body and a velocity
 * changer. Bosses and stone alike carry the crystals' particle holder, so a change to
 * `AddCrystalParticles` reaches them too.
 */
#include "content/bosses/boss_content.h"
#include "content/crystals/crystal_content.h"
#include "content/kit/field_kit.h"
#include "content/kit/theme.h"
#include "engine/animation/state_animator.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/bosses/actions/appearance_actions.h"
#include "game/bosses/actions/death_actions.h"
#include "game/bosses/boss_has_hit_component.h"
#include "game/bosses/bosses.h"
#include "game/bosses/stones/generate_crystals.h"
#include "game/bosses/stones/stone_boss.h"
#include "game/crystals/crystal_look.h"
#include "game/crystals/motion/crystal_velocity_changer.h"
#include "game/data/constants.h"
#include "game/data/contacts.h"

namespace Shardvane::Content {
namespace {

using namespace Bosses;
using namespace Boss;
using namespace Boss::Components;

/// Over the crystals' depth, under the ships.
constexpr int kBossDepth = 12;
/// The body's art at the scale that fits the hit circle of radius 0.5 with its outline round it.
constexpr float kBodyScale = 0.46f;
/// The second boss's hood is narrow in its square, so its art is drawn larger to fill the same circle.
constexpr float kNarrowBodyScale = 0.6f;

/// A boss's body: its picture, which the death hides, and the holder of the tesla guns' effects.
template <std::derived_from<BaseBossBehaviour> Kind>
Kind& BuildBoss(Object& boss, std::string_view art, float scale = kBodyScale) {
    // The same tag as a crystal built without a rigid body.
    boss.tag = Tags::CRYSTAL_BASE;
    auto& behaviour = boss.Add<Kind>();
    SpriteRenderer& body = AddLook(boss, {.art = art, .scale = scale, .order = kBossDepth});
    body.layer = SortingLayer::Gameplay;
    // The picture's own object, not the boss, so hiding it leaves the particles added below alone.
    behaviour._rootImage = body.Owner();
    AddCrystalParticles(boss);
    return behaviour;
}

// `number` picks both the path and the art: 3 gives "Prefabs/Boss/Boss_3" and "Bosses/boss_3".
// Nothing checks it against `Kind`, so the caller must keep the two in step.
template <class Kind>
void AddBoss(int number) {
    Template::Add(fmt::format("Prefabs/Boss/Boss_{}", number), [number](Object& boss) {
        auto& behaviour = BuildBoss<Kind>(boss, fmt::format("Bosses/boss_{}", number),
                                          std::same_as<Kind, Boss2> ? kNarrowBodyScale : kBodyScale);
        // `if constexpr` spares the other kinds from having to compile the next line. `template`
        // is needed there because the type of `RootImage()` depends on `Kind`.
        if constexpr (std::same_as<Kind, Boss2>)
            behaviour.sr = behaviour.RootImage()->template Require<SpriteRenderer>();
    });
}

void AddStone() {
    Template::Add(BaseGenerateCrystalsComponent::prefStone, [](Object& stone) {
        stone.tag = Tags::STONE;
        stone.layer = Layers::kEnemy;
        auto& body = stone.Add<RigidBody>();
        // The same gravity scale that a falling crystal is given.
        body.SetGravityScale(Constants::CRYSTAL_GRAVITY_SCALE_EASY);
        stone.Add<CrystalVelocityChanger>();
        stone.Add<CircleCollider>(0.5f, true);
        auto& boss = stone.Add<StoneBoss>();
        boss.rb = body;

        SpriteRenderer& look = AddLook(stone, {.art = "Bosses/stone", .scale = 0.8f, .order = kBossDepth});
        look.layer = SortingLayer::Gameplay;
        // Named by the constant in `StoneBoss`, so the state and whoever plays it agree. It swells
        // to 1.25 in 0.06 s and settles by 0.18 s.
        const AnimationState boom{.name = std::string(StoneBoss::BOOM_SCALE),
                                  .keys = {{.time = 0.06f, .scale = 1.25f, .ease = Ease::OutQuad}, {.time = 0.18f}}};
        // Placed on the picture's object, so the swelling changes neither the collider nor the
        // number.
        boss.animator = look.Owner().Add<StateAnimator>(AnimationSet({boom}));
        AddCrystalParticles(stone);

        auto& number = stone.AddChild("Text").Add<WorldText>();
        // Comes first, so that the size and width set below have the last word.
        SetNumberLook(number);
        number.size = 0.4f;
        // Keeps long numbers inside the stone's circle, which is 1 across.
        number.maxWidth = 0.7f;
        boss.textMesh = number;
    });
}

void AddHitPoints() {
    Template::Add(BossHasHitComponent::prefText, [](Object& text) {
        auto& number = text.Add<WorldText>();
        SetNumberLook(number);
        number.size = 0.34f;
        number.maxWidth = 0.66f;
    });
}

} // namespace

void AddBossTemplates() {
    AddBoss<Boss1>(1);
    AddBoss<Boss2>(2);
    AddBoss<Boss3>(3);
    AddBoss<Boss4>(4);
    AddBoss<Boss5>(5);
    AddBoss<Boss6>(6);
    AddBoss<Boss7>(7);
    // Takes the default body scale, as the bosses other than the second do.
    Template::Add(Satellite2Component::prefSatellite,
                  [](Object& satellite) { BuildBoss<BossSatellite>(satellite, "Bosses/satellite"); });
    AddStone();
    AddHitPoints();
}

} // namespace Shardvane::Content
