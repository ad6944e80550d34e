/*
 * Builds the battle's bonuses in two stages. AddBonusTemplates registers the falling item, its
 * break effects and the frost; AddBonuses, which looks the frost up and so must run later, creates
 * the effects themselves. The effects share one holder object, while what they show hangs on the
 * ship or, for the lightning, stands in the scene by itself. Each effect is tied to its icon,
 * timer and guide as it is added, then given the objects it works with. The managers join the
 * holder last.
 */
#include "content/battle/battle_content.h"

#include "content/kit/field_kit.h"
#include "content/kit/theme.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "engine/physics/point_effector.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/bonuses/bonus_pieces.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/drops/game_bonuses_manager.h"
#include "game/battle/bonuses/effects/field_effects.h"
#include "game/battle/bonuses/effects/lighting.h"
#include "game/battle/bonuses/effects/ship_effects.h"
#include "game/data/contacts.h"

namespace Shardvane::Content {
namespace {

// The names under which the templates are registered. The two break effects and the frost are
// looked up again by the same constants, so a name changes in one place.
constexpr std::string_view kItem = "Prefabs/BonusShip";
constexpr std::string_view kBreakGood = "Prefabs/Particles/BonusBreakGreen";
constexpr std::string_view kBreakBad = "Prefabs/Particles/BonusBreakRed";
constexpr std::string_view kFrost = "Prefabs/Bonuses/Freezing";
constexpr float kItemRadius = 0.3f;
/// From the item's centre to its name's, just clear of the capsule's rim.
constexpr float kNameBelow = -0.48f;
/// The field's width, from wall to wall.
constexpr float kFieldWidth = 5.62f;

// The common base of the ship's auras. Callers take the result by value and adjust it; those that
// ask for Heading::Direction go on to set the direction and the spread, which are not set here.
ParticleSettings Aura(std::string_view art, Color color, Heading heading, float radius) {
    return {.sprite = Art(art),
            .rate = 30,
            .loop = true,
            .playOnEnable = true,
            .lifetime = {0.5f, 0.8f},
            .speed = {1.5f, 2.5f},
            .size = {0.25f, 0.45f},
            .shape = SpawnShape::Circle,
            .radius = radius,
            .heading = heading,
            .endScale = 0.3f,
            .color = color};
}

// The aura is a child of the ship, so it moves with it, and starts inactive. Since the settings
// made by Aura play on enabling, switching the object on is enough to start the particles.
Object& AddAura(Object& ship, std::string name, const ParticleSettings& settings) {
    Object& aura = ship.AddChild(std::move(name));
    aura.Add<ParticleSystem>(settings);
    aura.SetActive(false);
    return aura;
}

void AddItem() {
    Template::Add(kItem, [](Object& object) {
        object.layer = Layers::kBonus;
        auto& item = object.Add<BonusInGameComponent>();
        item.rb = object.Add<RigidBody>();
        // The name hangs below the centre as a child, so a spinning body would swing it round the
        // capsule.
        item.rb->SetFixedRotation(true);
        item.rb->SetGravityScale(0.35f);
        // A trigger, so the item is not pushed about by what it touches; the layer table set in
        // AddArena lets its layer meet just the arena and the ship.
        object.Add<CircleCollider>(kItemRadius, true);
        AddLook(object, {.art = "Bonuses/capsule", .scale = 0.55f, .order = Depth::kCoin + 2});
        // The component gets this picture, not the capsule behind it. The orders stack the three
        // parts: capsule at +2, picture at +3, name at +4.
        item.sr = AddLook(object, {.art = "Bonuses/SHIELD", .scale = 0.42f, .order = Depth::kCoin + 3});
        // The name under the capsule, white on a heavy dark edge so that it reads on the brightest of the backgrounds,
        // and kept whole on the screen when the item falls along a wall.
        auto& name = object.AddChild("Name").Add<WorldText>("", SortingLayer::Default, Depth::kCoin + 4);
        name.Owner().local.position = Vec3(0, kNameBelow, 0);
        // The caption size is in pixels and world text is measured in units, hence the division.
        name.size = Theme::kCaptionSize / kPixelsPerUnit;
        name.color = Theme::kText;
        name.outline = 0.2f;
        name.outlineColor = Theme::kInk;
        name.keepOnScreen = true;
        item.tmpText = name;
        item.prefDestroyFloorPrtcl_GREEN = Template::Require(kBreakGood);
        item.prefDestroyFloorPrtcl_RED = Template::Require(kBreakBad);
    });
}

// A faint glow, enlarged 14 times, tints the view while snow drifts down over it.
void AddFrost() {
    Template::Add(kFrost, [](Object& frost) {
        AddLook(frost, {.art = "Particles/glow",
                        .scale = 14,
                        .order = Depth::kShip + 5,
                        .color = Theme::kCyan.WithAlpha(0.3f),
                        .additive = true});
        // A flake covers between 0.3 * 2.5 = 0.75 and 0.8 * 3.5 = 2.8 units in its life, far less
        // than the field's height. The flakes therefore start all over a box 10 units high, not
        // along its top edge. At 24 a second, living 3 seconds on average, about 72 are in the
        // air.
        frost.Add<ParticleSystem>(ParticleSettings{.sprite = Art("Particles/snowflake"),
                                                   .rate = 24,
                                                   .loop = true,
                                                   .lifetime = {2.5f, 3.5f},
                                                   .speed = {0.3f, 0.8f},
                                                   .size = {0.2f, 0.45f},
                                                   .spin = 60,
                                                   .shape = SpawnShape::Box,
                                                   .box = {5.6f, 10},
                                                   .direction = -90,
                                                   .spread = 40,
                                                   .color = Theme::kCyanText,
                                                   .fadeIn = 0.3f});
    });
}

/// One picture of the shield's bubble, on a holder of its own: the bubble's scale rule sets the holder's scale, and the
/// picture keeps the size it is drawn at.
Object& AddBubblePart(Object& bubble, std::string name, const Look& look) {
    // The holder is returned, not the picture, because the holder's scale is the one to be changed
    // from outside.
    Object& holder = bubble.AddChild(std::move(name));
    AddLook(holder, look);
    return holder;
}

/// The bubble rides on the ship, so that it grows and shrinks with it; its sizes are in the ship's units, drawn to
/// clear the wingtips of the ship at rest.
void AddShield(Object& ship, ShieldComponent& shield) {
    // Also places the sparks: their radius is 0.62 * 1.3 = 0.806, so they stay on the drawn line
    // when the ring is resized here.
    constexpr float kRingScale = 1.3f;
    constexpr float kGlowScale = 2.6f;
    /// The radius of the line drawn in the ring's picture at scale 1.
    constexpr float kRingLine = 0.62f;
    Object& bubble = ship.AddChild("Shield");
    auto& image = bubble.Add<ShieldImageComponent>();
    image._transform1 = AddBubblePart(bubble, "Ring",
                                      {.art = "Particles/ring",
                                       .scale = kRingScale,
                                       .order = Depth::kShip + 4,
                                       .color = Theme::kCyanText,
                                       .additive = true});
    // Drawn one step behind the ship, while the ring lies in front, so the ship appears to sit
    // inside the bubble.
    image._transform2 = AddBubblePart(bubble, "Glow",
                                      {.art = "Particles/glow",
                                       .scale = kGlowScale,
                                       .order = Depth::kShip - 1,
                                       .color = Theme::kCyan.WithAlpha(0.6f),
                                       .additive = true});
    // Sparks run round the bubble's rim.
    bubble.Add<ParticleSystem>(ParticleSettings{.sprite = Art("Particles/spark"),
                                                .rate = 24,
                                                .loop = true,
                                                .lifetime = {0.3f, 0.5f},
                                                .speed = {0.1f, 0.3f},
                                                .size = {0.12f, 0.22f},
                                                .shape = SpawnShape::Ring,
                                                .radius = kRingLine * kRingScale,
                                                .color = Theme::kCyanText});
    // The bubble starts hidden, and the shield keeps the handle through which it can be shown.
    bubble.SetActive(false);
    shield.shieldImage = bubble;
}

// Puts a force field and its particles on one aura object, so that they are switched on and off
// together. Bonus is deduced from the field argument, and callers need not name it.
template <TypeBonus Bonus>
void AddField(Object& ship, FieldAroundShip<Bonus>& field, std::string name, const PointEffector& effector,
              const ParticleSettings& look) {
    Object& aura = AddAura(ship, std::move(name), look);
    field.effector = aura.Add<PointEffector>(effector);
    field.particles = aura.Require<ParticleSystem>();
}

// Builds a container, a bolt that spans the field, and a glow under the bolt. The container
// belongs to the scene and not to the ship, so the band does not follow the ship's movement or its
// size. The band's picture is 5.62 * 1.2 = 6.744 units wide, so that its soft ends reach past the
// walls while the collider stops at them.
void AddLightning(Scene& scene, LightingBonusComponent& lighting) {
    Object& container = scene.Add("Lightning");
    Object& bolt = container.AddChild("Bolt");
    // Not tagged as a shot: the band strikes by its own rule, and neither a boss's hit points nor a tesla gun's effect
    // on a crystal take it for one.
    bolt.layer = Layers::kProjectile;
    auto& weapon = bolt.Add<LightingBonusWeaponMovement>();
    // The strike zone is half a unit high; the particles start within 0.3, inside it.
    weapon.collider2D = bolt.Add<BoxCollider>(Vec2(kFieldWidth, 0.5f), true);
    weapon.particles.emplace_back(bolt.Add<ParticleSystem>(ParticleSettings{.sprite = Art("Particles/bolt"),
                                                                            .rate = 70,
                                                                            .loop = true,
                                                                            .lifetime = {0.15f, 0.3f},
                                                                            .speed = {0, 0.5f},
                                                                            .size = {0.4f, 0.7f},
                                                                            .spin = 90,
                                                                            .shape = SpawnShape::Box,
                                                                            .box = {kFieldWidth, 0.3f},
                                                                            .color = Theme::kCyanText}));
    Object& glow = bolt.AddChild("Glow");
    // The weapon's list holds both systems, the bolt's own and this one, so whatever it does to
    // its particles has to reckon with two.
    weapon.particles.emplace_back(
        glow.Add<ParticleSystem>(ParticleSettings{.sprite = Art("Particles/streak"),
                                                  .rate = 40,
                                                  .loop = true,
                                                  .lifetime = {0.2f, 0.4f},
                                                  .speed = {2, 4},
                                                  .size = {0.15f, 0.25f},
                                                  .stretch = 2,
                                                  .shape = SpawnShape::Box,
                                                  .box = {kFieldWidth, 0.3f},
                                                  .direction = 0,
                                                  .spread = 20,
                                                  .alignToVelocity = true,
                                                  .color = Theme::kViolet,
                                                  .collisionLayers = LightingBonusParticle::Targets()}));
    // Its sparks strike what they touch on their way along the band.
    glow.Add<LightingBonusParticle>();
    // The band itself, across the field.
    AddLook(
        bolt,
        {.art = "Particles/glow", .order = Depth::kShip + 5, .color = Theme::kCyan.WithAlpha(0.55f), .additive = true})
        .Owner()
        .local.scale = Vec3(kFieldWidth * 1.2f, 0.7f, 1);
    // The container is what gets switched off, and the bolt with it. The effect therefore needs
    // both handles below: the weapon to direct, and the container to show.
    container.SetActive(false);
    lighting.instance = weapon;
    lighting.instanceContainer = container;
}

/// Gives an effect its pieces of the battle screen.
void Attach(BaseBonusComponent& effect, const BonusScreenPieces& pieces) {
    // The pieces are stored in the order of TypeBonus, so the enum's value serves as the index.
    // This holds as long as the values run from 0 without gaps; at() throws for an index past the
    // end instead of reading beyond the array.
    const std::size_t index = static_cast<std::size_t>(effect.Type());
    effect.icon = pieces.icons.at(index);
    effect.timerComponent = pieces.timers.at(index);
    effect.guideComponent = pieces.guides.at(index);
}

} // namespace

void AddBonusTemplates() {
    // Both break effects are registered ahead of the item, whose builder requires them by name.
    AddEffect(kBreakGood, {Sparks(Theme::kGreenText, 10, 0.7f), Flash(Theme::kGreen.WithAlpha(0.6f), 1.2f)});
    AddEffect(kBreakBad, {Sparks(Theme::kRedText, 10, 0.7f), Flash(Theme::kRed.WithAlpha(0.6f), 1.2f)});
    AddItem();
    AddFrost();
}

void AddBonuses(Scene& scene, Object& ship, const BonusScreenPieces& pieces) {
    Object& holder = scene.Add("Bonuses");
    // The effect's class travels as an empty type_identity argument, because a lambda's template
    // parameter cannot be written in angle brackets at an ordinary call. Attaching the screen
    // pieces in here means that no effect added this way goes without them. The returned reference
    // lets each caller fill in what its effect needs besides.
    const auto add = [&holder, &pieces]<class Effect>(std::type_identity<Effect>) -> Effect& {
        auto& effect = holder.Add<Effect>();
        Attach(effect, pieces);
        return effect;
    };
    // The manager finds the effects on its object as it is created, so they come first.
    AddShield(ship, add(std::type_identity<ShieldComponent>()));
    // The signs go with the headings: -45 with particles flying outward for the enemies here, 40
    // with particles flying inward for the coins below.
    AddField(ship, add(std::type_identity<AMagnetComponent>()), "AntiMagnet",
             PointEffector(2.4f, -45, MaskOf(Layers::kEnemy)),
             Aura("Particles/ring", Theme::kVioletText, Heading::Outward, 0.4f));
    // A local, because the drag has to be set before AddField passes the effector on.
    PointEffector pull(4.5f, 40, MaskOf(Layers::kCoin));
    pull.drag = 2;
    AddField(ship, add(std::type_identity<MagnetComponent>()), "Magnet", pull,
             Aura("Particles/star", Theme::kGoldText, Heading::Inward, 1.6f));
    // Drops fall from the slowed ship: the direction is -90, downward, where the smoke and the
    // plus signs below use 90 and rise.
    ParticleSettings drag = Aura("Particles/drop", Theme::kRedText, Heading::Direction, 0.35f);
    drag.direction = -90;
    drag.spread = 50;
    add(std::type_identity<SlowSpeedComponent>()).slowSpeedPrtcls =
        AddAura(ship, "Slowed", drag).Require<ParticleSystem>();
    ParticleSettings smoke = Aura("Particles/smoke", Theme::kRedText.WithAlpha(0.7f), Heading::Direction, 0.15f);
    smoke.rate = 16;
    smoke.size = {0.35f, 0.6f};
    smoke.direction = 90;
    smoke.spread = 30;
    smoke.speed = {0.6f, 1};
    // Additive drawing can only brighten what lies behind, which would make the smoke glow.
    smoke.additive = false;
    add(std::type_identity<SlowSpeedRateComponent>()).aura = AddAura(ship, "Jammed", smoke).Require<ParticleSystem>();
    // This effect gets the ship itself and not an aura. The bubble and the auras are the ship's
    // children, so a change of its scale carries over to them.
    add(std::type_identity<BigModelsComponent>())._transform = ship;
    add(std::type_identity<SupportComponent>());
    ParticleSettings pay = Aura("Particles/plus", Theme::kGoldText, Heading::Direction, 0.5f);
    pay.direction = 90;
    pay.spread = 40;
    pay.speed = {0.8f, 1.4f};
    add(std::type_identity<HitToCoinsComponent>()).aura = AddAura(ship, "Paying", pay).Require<ParticleSystem>();
    add(std::type_identity<OneHitStoneComponent>());
    add(std::type_identity<FastSpeedRateComponent>());
    add(std::type_identity<BulletSprayComponent>());
    // The effect gets the template, not an object in the scene, so nothing of the frost exists
    // yet. The lookup needs AddBonusTemplates to have run.
    add(std::type_identity<FreezingComponent>()).freezingPrefab = Template::Require(kFrost);
    add(std::type_identity<DoubleSupportComponent>());
    AddLightning(scene, add(std::type_identity<LightingBonusComponent>()));
    add(std::type_identity<BombBonusComponent>());
    // A further effect belongs above this line, or the manager's search misses it.
    holder.Add<BonusesManager>();
    holder.Add<GameBonusesManager>();
}

} // namespace Shardvane::Content
