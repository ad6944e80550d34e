/*
 * Files the effects of the bosses' entrances, the flying piece, the shield and the regeneration
 * funnel. Each goes under a path declared by the component it serves, and that path is the only
 * link between the two. Effects that play once go through `AddEffect`, while those that loop or
 * need children get a builder of their own. `Inflow` supplies the inward light for the collapse,
 * the funnel and the portal.
 */
#include "content/bosses/boss_content.h"
#include "content/kit/animations.h"
#include "content/kit/field_kit.h"
#include "content/kit/theme.h"
#include "engine/animation/state_animator.h"
#include "game/bosses/actions/appearance_actions.h"
#include "game/bosses/actions/death_actions.h"
#include "game/bosses/pieces.h"

namespace Shardvane::Content {
namespace {

using namespace Boss::Components;

// Ties the portal's sparks to the ring of the salute that goes with it.
constexpr Color kPortalTone = Color::Hex(0x8f6bff);

/// Light drawn in from a ring toward the middle, for as long as it plays.
ParticleSettings Inflow(Color color, float radius, float seconds, bool loop) {
    // Speed and lifetime belong together: at 2 * radius a second for 0.5 s, a streak covers
    // exactly one radius and dies as it reaches the middle. For the collapse that is 4.4 * 0.5 =
    // 2.2. Change one and the other must follow.
    return {.sprite = Art("Particles/streak"),
            .rate = 40,
            .duration = seconds,
            .loop = loop,
            .lifetime = 0.5f,
            .speed = 2 * radius,
            .size = {0.08f, 0.16f},
            .stretch = 4,
            .shape = SpawnShape::Ring,
            .radius = radius,
            .heading = Heading::Inward,
            .alignToVelocity = true,
            .color = color,
            .fadeIn = 0.3f};
}

void AddEntrances() {
    // Four seconds of a star folding in on itself where the boss will be.
    AddEffect(
        AppearCollapseComponent::prefCollapseParticles,
        {Inflow(Theme::kViolet, 2.2f, 4, false), Flash(Theme::kViolet, 2.4f, 4), Shockwave(Theme::kText, 1.4f, 0.5f)});
    // Loops while the boss grows; its boss ends the loop.
    Template::Add(AppearFromPieceComponent::prefCollapseFunnel, [](Object& funnel) {
        ParticleSettings inflow = Inflow(Theme::kGold, 1.8f, 1, true);
        // The streaks move with the funnel instead of staying where they were born.
        inflow.space = ParticleSpace::Local;
        // A looping system does not finish by itself, so this takes effect only once the loop has
        // been ended.
        inflow.destroyWhenFinished = true;
        funnel.Add<ParticleSystem>(inflow);
    });
    Template::Add(AppearOutPortalComponent::prefPortal, [](Object& portal) {
        // Order -1 in the gameplay layer keeps the ring under the bosses, which are drawn at 12.
        SpriteRenderer& ring = AddLook(portal, {.art = "Bosses/portal", .scale = 0.7f, .order = -1, .additive = true});
        ring.layer = SortingLayer::Gameplay;
        ring.Owner().Add<StateAnimator>(SpinningAnimations(1.5f));
        ParticleSettings sparks = Inflow(kPortalTone, 1.3f, 1, true);
        sparks.space = ParticleSpace::Local;
        portal.Add<ParticleSystem>(sparks);
    });
    AddEffect(AppearOutPortalComponent::prefSalute,
              {Sparks(Theme::kGoldText, 40, 1.2f), Flash(Theme::kText, 3.2f, 0.5f), Shockwave(kPortalTone, 2.4f, 0.6f),
               Sparks(Theme::kCyanText, 30, 0.9f)});
}

void AddPieces() {
    Template::Add(AppearFromPieceComponent::prefPieceBoss, [](Object& piece) {
        // At 11 the piece lies over the crystals' gems, drawn at 10, and under a boss at 12.
        SpriteRenderer& look = AddLook(piece, {.art = "Bosses/piece", .scale = 0.45f, .order = 11, .additive = true});
        look.layer = SortingLayer::Gameplay;
    });
}

void AddShield() {
    Template::Add(ShieldComponent::prefBoobleShield, [](Object& bubble) {
        // The first child, which the boss scales with the bubble, only shimmers.
        ParticleSettings shimmer = Sparks(Theme::kCyanText, 0, 1);
        // The burst count above is zero, so the shimmer comes from this steady rate alone.
        shimmer.rate = 6;
        shimmer.loop = true;
        shimmer.shape = SpawnShape::Ring;
        shimmer.radius = 3;
        shimmer.speed = 0.5f;
        shimmer.space = ParticleSpace::Local;
        // Lets the ring of radius 3 grow and shrink with the bubble.
        shimmer.scalesWithObject = true;
        // Must stay ahead of `AddLook`, whose picture would otherwise become the first child.
        bubble.AddChild("Shimmer").Add<ParticleSystem>(shimmer);
        SpriteRenderer& look = AddLook(bubble, {.art = "Bosses/bubble", .scale = 1.9f, .order = 14, .additive = true});
        look.layer = SortingLayer::Gameplay;
        // The pulse works on the picture's own object, which leaves the scale of the bubble itself
        // to the boss.
        look.Owner().Add<StateAnimator>(PulsingAnimations());
    });
}

void AddRegeneration() {
    // The same funnel as a regenerating crystal's, at the same size but in the theme's green.
    Template::Add(OnRegenHP::prefFunnerHP,
                  [](Object& funnel) { funnel.Add<ParticleSystem>(Mending(Theme::kGreen, 1.4f)); });
}

} // namespace

void AddBossContent() {
    AddBossTemplates();
    AddEntrances();
    AddPieces();
    AddShield();
    AddRegeneration();
}

} // namespace Shardvane::Content
