/*
 * Builds the crystals and what hangs on them: gem, overlays, shield bubble, halos and particles.
 * `AddCrystalContent` files the templates, the effects and the `CrystalsData` asset, while
 * `AddCrystalGenerator` puts the manager and the spawners into a scene. `BuildCrystal` joins the
 * picture from `AddGem` with the waiting particle systems from `AddCrystalParticles`, and the
 * latter also serves the bosses and their stone. Colours and art come from two tables indexed by
 * `TypeCrystalColors`.
 */
#include "content/crystals/crystal_content.h"

#include "content/kit/field_kit.h"
#include "content/kit/theme.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/crystals/behaviours/movement_behaviours.h"
#include "game/crystals/crystal_look.h"
#include "game/crystals/decorations.h"
#include "game/crystals/drops/death_work.h"
#include "game/crystals/galo_color.h"
#include "game/crystals/hits/has_hit_component.h"
#include "game/crystals/hits/hit_point_components.h"
#include "game/crystals/levels/crystal_manager_v3.h"
#include "game/crystals/motion/crystal_velocity_changer.h"
#include "game/crystals/motion/spawners.h"
#include "game/data/constants.h"
#include "game/data/contacts.h"
#include "game/data/data_assets.h"

namespace Shardvane::Content {
namespace {

using enum TypeCrystalColors;

/// Over the coins, under the ships.
constexpr int kCrystalDepth = 10;
/// The gem's art, which has room round it for its glow, at the scale that fits a collider of radius 0.5.
constexpr float kGemScale = 0.6f;
// Wider than the gem's 0.6, so the halo shows round the gem that is drawn over it.
constexpr float kHaloScale = 0.78f;
/// Where escaped crystals come back: high in the middle of the field.
constexpr Vec2 kReturnPoint{0, 3.5f};

// The rows carry no names and are found by position, so they must follow the order of
// `TypeCrystalColors`. Swap two and the bursts take each other's colours.
constexpr EnumTable<TypeCrystalColors, Color> kTones{{
    Color::Hex(0xff4d6a),
    Color::Hex(0x4dff9a),
    Color::Hex(0x4dc3ff),
    Color::Hex(0xc07bff),
    Color::Hex(0xffe14d),
    Color::Hex(0xffc531),
}};

// Row for row the same order as `kTones`; a new colour needs a line in both.
constexpr EnumTable<TypeCrystalColors, std::string_view> kGemArt{{
    "Crystals/red",
    "Crystals/green",
    "Crystals/blue",
    "Crystals/violet",
    "Crystals/yellow",
    "Crystals/rich",
}};

// A duration of zero with a burst of 14 throws all the shards out at once. Besides the bursting
// gems, each crystal's own "Crystals" system uses this, so a change shows in both.
ParticleSettings Shards(Color color) {
    return {.sprite = Art("Particles/shard"),
            .additive = false,
            .burst = 14,
            .duration = 0,
            .lifetime = {0.5f, 0.9f},
            .speed = {2.5f, 6},
            .size = {0.12f, 0.26f},
            .rotation = {0, 360},
            .spin = {-540, 540},
            .gravity = 6,
            .drag = 1.5f,
            .endScale = 0.5f,
            .color = color,
            .fadeOut = 0.4f};
}

/// A burst that is drawn to the size of its object, which the blast scales to its range.
ParticleSettings Reaching(ParticleSettings settings) {
    // Works on its own copy, so the caller's settings stay as they were. Give sizes for a range of
    // 1: a ring of radius 1 on an object scaled to 2.5 reaches 2.5.
    settings.scalesWithObject = true;
    return settings;
}

/// A gem bursting: shards of its colour, a flash, sparks and a ring of light.
void AddBurst(std::string_view path, Color tone) {
    AddEffect(path, {Shards(tone), Flash(tone, 1.6f), Sparks(Theme::kText, 10, 0.6f), Shockwave(tone, 0.9f)});
}

/// An effect that waits on the crystal until a part plays it.
ParticleSystem& AddIdle(Object& holder, std::string name, ParticleSettings settings) {
    // Overrides whatever the caller asked for. Without it, looping systems such as "Acid" would
    // run on each crystal from the moment it appears.
    settings.playOnEnable = false;
    // Keeps the particles with the crystal as it moves.
    settings.space = ParticleSpace::Local;
    return holder.AddChild(std::move(name)).Add<ParticleSystem>(settings);
}

CrystalLook& AddGem(Object& crystal) {
    // Each crystal starts with the red art, since its colour is not known here; `look.gem` gives
    // `CrystalLook` hold of the renderer.
    SpriteRenderer& gem = AddLook(crystal, {.art = kGemArt[RED], .scale = kGemScale, .order = kCrystalDepth});
    gem.layer = SortingLayer::Gameplay;
    auto& look = gem.Owner().Add<CrystalLook>();
    look.gem = gem;
    look.tones = kTones;

    // Hung on the gem's object, so it follows whatever moves or scales the gem. Its alpha is zero,
    // so it is present from the start but unseen. From back to front the orders are gem 10, flash
    // 11 and ice 12.
    SpriteRenderer& flash = AddLook(gem.Owner(), {.art = "Particles/glow",
                                                  .scale = 2.8f,
                                                  .order = kCrystalDepth + 1,
                                                  .color = Theme::kText.WithAlpha(0),
                                                  .additive = true});
    flash.layer = SortingLayer::Gameplay;
    look.flash = flash;
    SpriteRenderer& ice =
        AddLook(gem.Owner(), {.art = "Crystals/ice", .order = kCrystalDepth + 2, .color = Theme::kText.WithAlpha(0)});
    ice.layer = SortingLayer::Gameplay;
    // The look keeps hold of all three renderers, gem, flash and ice, and so needs no search for
    // them later.
    look.ice = ice;
    return look;
}

/// The bubble of a crystal that carries a shield, with sparks that circle it; hidden until it is given a size.
void AddShieldBubble(Object& holder, Object& shimmer, float radius) {
    constexpr int kSparks = 6;
    // Times the radius, this scales both the film and the ring on which the sparks run, so the two
    // stay matched. A radius of 0.5 gives 1.6 for each.
    constexpr float kBubble = 3.2f;
    Object& bubble = holder.AddChild("Bubble");
    SpriteRenderer& film = AddLook(bubble, {.art = "Crystals/shield",
                                            .scale = kBubble * radius,
                                            .order = kCrystalDepth + 2,
                                            .color = Theme::kCyan.WithAlpha(0.55f),
                                            .additive = true});
    film.layer = SortingLayer::Gameplay;
    Object& ring = bubble.AddChild("Runs");
    auto& runs = ring.Add<Runs>();
    // Must equal the number of runs added below; the loop takes the same constant.
    runs.countRuns = kSparks;
    ring.SetScale(kBubble * radius);
    for (int index = 0; index < kSparks; ++index) {
        Object& run = ring.AddChild(fmt::format("Run{}", index));
        // The spark's scale is in the ring's units: 0.08 on a ring scaled to 1.6 comes to 0.128.
        SpriteRenderer& spark = AddLook(run, {.art = "Particles/spark",
                                              .scale = 0.08f,
                                              .order = kCrystalDepth + 2,
                                              .color = Theme::kCyan,
                                              .additive = true});
        spark.layer = SortingLayer::Gameplay;
        run.Add<Run>();
        // Kept in the order of creation, from Run0 to Run5.
        runs.arrRuns.emplace_back(run);
    }
    // Sits on the holder and reaches both the shimmer's object and the bubble. The ring of sparks
    // is a child of the bubble, so it is scaled along with it.
    auto& scaler = holder.Add<ShieldScaleComponent>();
    scaler.transform1 = shimmer;
    scaler.transform2 = bubble;
}

/// A crystal without its main part, which the generator adds when it builds one.
void BuildCrystal(Object& crystal, bool withBody) {
    crystal.layer = Layers::kEnemy;
    // With a body the crystal falls and can have its velocity changed. Without one it gets only
    // the tag that the bosses carry too, and nothing here moves it. Collider, gem and particles
    // are the same for both.
    if (withBody) {
        crystal.tag = Tags::STONE;
        auto& body = crystal.Add<RigidBody>();
        body.SetGravityScale(Constants::CRYSTAL_GRAVITY_SCALE_EASY);
        crystal.Add<CrystalVelocityChanger>();
    } else {
        crystal.tag = Tags::CRYSTAL_BASE;
    }
    // A trigger: shots reach it as soon as it is on the field. One that comes from above is sheltered by its spawner.
    crystal.Add<CircleCollider>(0.5f, true);
    AddGem(crystal);
    AddCrystalParticles(crystal);
}

void AddCrystalTemplates() {
    // Large and small crystals are built alike; the templates differ in nothing but their path.
    Template::Add(BaseCrystalManager::prefCrystal, [](Object& crystal) { BuildCrystal(crystal, true); });
    Template::Add(BaseCrystalManager::prefCrystalSmall, [](Object& crystal) { BuildCrystal(crystal, true); });
    Template::Add(BaseCrystalManager::prefCrystalBase, [](Object& crystal) { BuildCrystal(crystal, false); });

    Template::Add(HasHitComponent::prefTextHit, [](Object& text) {
        auto& number = text.Add<WorldText>();
        // Sets the common look of numbers first, so that the size and width below replace its own.
        SetNumberLook(number);
        number.size = 0.42f;
        number.maxWidth = 0.72f;
    });
}

void AddHalos() {
    for (const std::string_view name : GaloColor::listNameGalo) {
        // Folder and name are joined with nothing between them, so any separator has to be part of
        // `kFolder`. The name is captured by value, because the loop variable is gone by the time
        // the builder runs, but it is still a view into the list.
        Template::Add(fmt::format("{}{}", GaloColor::kFolder, name), [name](Object& halo) {
            // One step behind the gem, at 9, so that only the part reaching past the gem's edge
            // stands out.
            SpriteRenderer& ring = AddLook(halo, {.art = fmt::format("Halos/{}", name),
                                                  .scale = kHaloScale,
                                                  .order = kCrystalDepth - 1,
                                                  .additive = true});
            ring.layer = SortingLayer::Gameplay;
        });
    }
}

void AddCrystalEffects() {
    // Just these three tones have a burst of their own here; violet and yellow colour the
    // explosion and the teleport below.
    AddBurst("Prefabs/Particles/ExplRed", kTones[RED]);
    AddBurst("Prefabs/Particles/ExplGreen", kTones[GREEN]);
    AddBurst("Prefabs/Particles/ExplBlue", kTones[BLUE]);
    AddEffect(HasHitComponent::prefHitSparks, {Sparks(Theme::kText, 5, 0.35f), Flash(Theme::kCyan, 0.35f, 0.12f)});
    // Measured for a range of 1. Each part goes through `Reaching`, since one left out would keep
    // its size while the rest grew with the blast.
    AddEffect(ExplosiveComponent::prefExplosivePurple,
              {Reaching(Shockwave(kTones[VIOLET], 1, 0.45f)), Reaching(Flash(kTones[VIOLET], 1.4f, 0.3f)),
               Reaching(Sparks(kTones[VIOLET], 18, 1))});
    // A teleport: light drawn into the crystal as it shrinks away, and flung out where it grows again.
    AddEffect(CanTeleportComponent::prefParticTeleportToZero,
              {Flash(kTones[YELLOW], 1.6f, 0.5f), ParticleSettings{.sprite = Art("Particles/spark"),
                                                                   .additive = true,
                                                                   .burst = 16,
                                                                   .duration = 0,
                                                                   .lifetime = 0.45f,
                                                                   .speed = 1.6f,
                                                                   .size = 0.14f,
                                                                   .shape = SpawnShape::Ring,
                                                                   .radius = 0.9f,
                                                                   .heading = Heading::Inward,
                                                                   .color = kTones[YELLOW]}});
    // Opens to 0.9, the radius from which the inward sparks of the first half set out. Those cover
    // 1.6 * 0.45 = 0.72 and so die 0.18 short of the middle.
    AddEffect(CanTeleportComponent::prefParticTeleportToOne,
              {Shockwave(kTones[YELLOW], 0.9f, 0.45f), Sparks(kTones[YELLOW], 14, 0.9f)});
    // Filed with its own builder, because `Mending` gives the settings of a single system that
    // sits on the funnel itself.
    Template::Add(HasRegenComponent::prefPart,
                  [](Object& funnel) { funnel.Add<ParticleSystem>(Mending(kTones[GREEN], 1.4f)); });
}

} // namespace

void AddCrystalContent() {
    AddCrystalTemplates();
    AddHalos();
    AddCrystalEffects();

    // Unlike the coins' and the guns' assets, this one is put together when it is loaded. Both
    // crystal templates must be filed by then, and `AddCrystalTemplates` above has seen to it.
    Resources::Add(CrystalsData::kPath, [] {
        // Fields must be named in the struct's own order, where blue comes before green. Indexing
        // the art by colour rather than by position keeps each sprite in its right field.
        return CrystalsData{.Red = Art(kGemArt[RED]),
                            .Blue = Art(kGemArt[BLUE]),
                            .Green = Art(kGemArt[GREEN]),
                            .Violet = Art(kGemArt[VIOLET]),
                            .Yellow = Art(kGemArt[YELLOW]),
                            .Rich = Art(kGemArt[RICH]),
                            .BigPrefab = Template::Require(BaseCrystalManager::prefCrystal),
                            .SmallPrefab = Template::Require(BaseCrystalManager::prefCrystalSmall)};
    });
}

void AddCrystalGenerator(Scene& scene) {
    scene.Add("CrystalManager").Add<V3::CrystalManagerV3>();
    Object& spawners = scene.Add("Spawners");
    // Moved before the spawners join it, so they find the object already in place. All of them
    // share this one position.
    spawners.MoveTo(kReturnPoint);
    spawners.Add<TopSpawner>();
    spawners.Add<LeftSpawner>();
    spawners.Add<RightSpawner>();
    // Added last, when the three spawners are already on the object.
    spawners.Add<SpawnerManager>();
}

// Hangs all the systems under one child, whose `CrystalParticlesData` points to each of them.
// `radius` sizes the shapes, so pass the radius of the body they are to surround. None of them
// plays until something starts it.
CrystalParticlesData& AddCrystalParticles(Object& owner, float radius) {
    Object& holder = owner.AddChild("Particles");
    auto& data = holder.Add<CrystalParticlesData>();
    // Drops start anywhere in the body and fall: ten a second living 0.6 s make about six at a
    // time.
    data.AcidPS = AddIdle(holder, "Acid",
                          {.sprite = Art("Particles/drop"),
                           .rate = 10,
                           .loop = true,
                           .lifetime = 0.6f,
                           .speed = {0.3f, 0.8f},
                           .size = 0.14f,
                           .shape = SpawnShape::Circle,
                           .radius = radius,
                           .direction = -90,
                           .spread = 40,
                           .gravity = 2,
                           .color = Theme::kGreen});
    // Thick enough to read at arm's length on a crystal that the orange tesla slows.
    data.FreezingPS = AddIdle(holder, "Freezing",
                              {.sprite = Art("Particles/snowflake"),
                               .rate = 26,
                               .loop = true,
                               .lifetime = {0.7f, 1.1f},
                               .speed = {0.2f, 0.5f},
                               .size = {0.2f, 0.3f},
                               .spin = 90,
                               .shape = SpawnShape::Ring,
                               .radius = radius,
                               .heading = Heading::Outward,
                               .color = Color::Hex(0xff9a3d),
                               .fadeIn = 0.2f});
    // Sparser than the freezing flakes and a little further out. At 14 a second and about 1.1 s
    // each, some 15 are in sight, against some 23 for freezing at 26 a second and 0.9 s. The paler
    // colour also tells the two apart.
    data.FrostPS = AddIdle(holder, "Frost",
                           {.sprite = Art("Particles/snowflake"),
                            .rate = 14,
                            .loop = true,
                            .lifetime = {0.9f, 1.3f},
                            .speed = {0.1f, 0.25f},
                            .size = {0.24f, 0.34f},
                            .spin = 60,
                            .shape = SpawnShape::Ring,
                            .radius = 1.1f * radius,
                            .heading = Heading::Outward,
                            .color = Color::Hex(0xeafaff),
                            .fadeIn = 0.3f});
    // The same turning stars that glint on a coin, spread over the body.
    data.CoinsPS = AddIdle(holder, "Coins",
                           {.sprite = Art("Particles/star"),
                            .rate = 6,
                            .loop = true,
                            .lifetime = 0.5f,
                            .size = 0.18f,
                            .spin = 180,
                            .shape = SpawnShape::Circle,
                            .radius = radius,
                            .color = Theme::kGoldText,
                            .fadeIn = 0.4f});
    // The odd one out: a single burst of shards each time it is played, where the others loop.
    data.CrystalsPS = AddIdle(holder, "Crystals", Shards(Theme::kCyan));
    // Two a second living half a second each come to about one film at a time, so the shield seems
    // to breathe. At 3.4 * radius it is a little larger than the bubble's 3.2.
    data.ShieldPS = AddIdle(holder, "Shield",
                            {.sprite = Art("Crystals/shield"),
                             .rate = 2,
                             .loop = true,
                             .lifetime = 0.5f,
                             .size = 3.4f * radius,
                             .fadeIn = 0.5f});
    // Has to follow the line that sets `ShieldPS`, because the object of that system is passed on
    // as the shimmer to be scaled with the bubble.
    AddShieldBubble(holder, data.ShieldPS->Owner(), radius);
    // Each ring shrinks to 0.3 of its size, which reads as a pull toward the crystal. With a
    // radius of 0.5 it goes from 1.3 down to 0.39.
    data.MagneticPS = AddIdle(holder, "Magnetic",
                              {.sprite = Art("Particles/ring"),
                               .rate = 3,
                               .loop = true,
                               .lifetime = 0.6f,
                               .size = 2.6f * radius,
                               .startScale = 1,
                               .endScale = 0.3f,
                               .color = Theme::kCyan});
    // The data lives on the holder, so the reference is good only while the owner keeps that
    // child.
    return data;
}

} // namespace Shardvane::Content
