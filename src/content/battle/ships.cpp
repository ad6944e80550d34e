#include "content/battle/battle_content.h"

#include "content/kit/field_kit.h"
#include "content/kit/theme.h"
#include "framework/components/in_view.h"
#include "game/battle/ship/bot.h"
#include "game/battle/ship/player.h"
#include "game/battle/ship/player_effects.h"
#include "game/data/contacts.h"

namespace Shardvane::Content {
namespace {

using Extensions::Ostrovane::Components::InView;

/// The resting scale of a ship's object, in whose units the lengths below are given.
constexpr float kShipScale = 0.7f;
constexpr float kArtScale = 0.9f;
/// Makes a gun's own units about a tenth of the world's.
constexpr float kGunScale = 0.15f;
constexpr float kGatheringRadius = 0.62f;
constexpr float kHitRadius = 0.27f;

constexpr std::string_view kSupport = "Prefabs/Player/Bot";
constexpr std::string_view kWreckFire = "Prefabs/Particles/ShipExplode";

struct BodyPlan {
    /// Their art, from the back to the front.
    std::vector<std::string_view> parts;
    int order;
    float gunY;
    float nozzleY;
    Color exhaust;
    /// The size of its art, gun and flame in the ship's units.
    float artScale = kArtScale;
    /// Flies beside another ship: at the edge of the screen it is drawn turning back rather than stopping.
    bool flanks = false;
};

/// A short sway, begun again for as long as the ship keeps moving.
AnimationState Lean(std::string name, float degrees) {
    return {.name = std::move(name),
            .keys = {{.time = 0, .stretch = {0.92f, 1}, .rotation = degrees}, {.time = 0.2f, .ease = Ease::OutQuad}}};
}

AnimationSet Flicker() {
    return AnimationSet(
        {{.name = "Idle", .loop = true, .keys = {{.time = 0.07f, .stretch = {0.9f, 0.8f}}, {.time = 0.14f}}},
         {.name = "Move", .keys = {{.time = 0, .stretch = {1.1f, 1.3f}}, {.time = 0.15f}}}},
        "Idle");
}

AnimationSet Recoil() {
    return AnimationSet({{.name = "DownShot", .keys = {{.time = 0, .offset = {0, -0.5f}}, {.time = 0.1f}}}});
}

ParticleSettings Thruster(Color color) {
    return {.sprite = Art("Particles/glow"),
            .rate = 140,
            .loop = true,
            .lifetime = {0.25f, 0.5f},
            .speed = {2, 4},
            .size = {0.3f, 0.55f},
            .direction = -90,
            .spread = 30,
            .endScale = 0.2f,
            .color = color,
            .endTint = Theme::kViolet};
}

void BuildBody(Object& body, const BodyPlan& plan) {
    auto& data = body.Add<PlayerBodyData>();
    // The ship may go a little past the screen's edge, and a support ship beside it further: what is drawn stays in.
    Object& view = body.AddChild("View");
    view.Add<InView>().rebounds = plan.flanks;

    // Only the hull leans, so that the gun always fires straight up.
    Object& hull = view.AddChild("Hull");
    data.animatorTrack = hull.Add<StateAnimator>(AnimationSet({Lean("moveL", 7), Lean("moveR", -7)}));
    int order = plan.order;

    Object& nozzle = hull.AddChild("Nozzle");
    nozzle.local.position.y = plan.nozzleY;
    data.animatorBody = nozzle.Add<StateAnimator>(Flicker());
    data.sprites.emplace_back(AddLook(nozzle, {.art = "Ship/flame",
                                               .scale = 0.7f * plan.artScale / kArtScale,
                                               .at = {0, -0.25f},
                                               .order = order++,
                                               .additive = true}));
    data.destroyable.emplace_back(nozzle);

    // The gun fires from where the ship is, wherever it is drawn; only its picture goes with the drawn ship.
    data.gunContainer = body.AddChild("Gun");
    data.gunContainer->local.position.y = plan.gunY;
    data.gunContainer->SetScale(kGunScale);
    Object& mount = data.gunContainer->AddChild("Mount");
    auto& mountView = mount.Add<InView>();
    mountView.rebounds = plan.flanks;
    mountView.measured = view;
    Object& barrel = mount.AddChild("Barrel");
    barrel.SetScale(0.7f * plan.artScale / kGunScale);
    barrel.Add<StateAnimator>(Recoil());
    data.sprites.emplace_back(barrel.Add<SpriteRenderer>(Sprite(), SortingLayer::Default, plan.order + 9));
    data.destroyable.push_back(data.gunContainer);

    for (const std::string_view part : plan.parts) {
        SpriteRenderer& picture = AddLook(hull, {.art = part, .scale = plan.artScale, .order = order++});
        data.sprites.emplace_back(picture);
        data.destroyable.emplace_back(picture.Owner());
    }

    Object& fire = view.AddChild("Thruster");
    fire.local.position.y = plan.nozzleY;
    fire.SetActive(false);
    data.firePS = fire.Add<ParticleSystem>(Thruster(plan.exhaust));
}

void Outfit(Object& ship) {
    ship.tag = Tags::PLAYER;
    ship.layer = Layers::kShip;
    ship.SetScale(kShipScale);
    ship.Add<RigidBody>(BodyType::Kinematic);
    ship.Add<CircleCollider>(kGatheringRadius);
    ship.Add<PlayerDieComponent>().explodePrefab = Template::Require(kWreckFire);
    ship.Add<PlayerWinFlyComponent>();
}

ParticleSettings Embers() {
    ParticleSettings embers = Flash(Color::Hex(0xff7a1a), 0.5f, 0.5f);
    embers.rate = 90;
    embers.duration = 0.6f;
    embers.speed = {0, 1};
    embers.startScale = 1;
    embers.endScale = 0.2f;
    return embers;
}

} // namespace

void AddShipTemplates() {
    Template::Add("Prefabs/Empty", [](Object&) {});
    AddEffect(kWreckFire,
              {Embers(), Flash(Theme::kGold.WithAlpha(0.5f), 2.6f, 0.5f), Sparks(Theme::kCyanText, 12, 1.8f),
               Shockwave(Theme::kRed.WithAlpha(0.3f), 1.8f, 0.5f), Smoke(3, 0.9f)});

    Template::Add("Prefabs/Player/PlayerBody", [](Object& body) {
        BuildBody(body, {.parts = {"Ship/engine", "Ship/wing_left", "Ship/wing_right", "Ship/hull"},
                         .order = Depth::kShip,
                         .gunY = 0.35f,
                         .nozzleY = -0.5f,
                         .exhaust = Theme::kCyan});
    });
    Template::Add("Prefabs/Player/BotBody", [](Object& body) {
        BuildBody(body, {.parts = {"Ship/bot_wing_left", "Ship/bot_wing_right", "Ship/bot_hull"},
                         .order = Depth::kSupportShip,
                         .gunY = 0.26f,
                         .nozzleY = -0.36f,
                         .exhaust = Theme::kViolet,
                         // Its art is drawn small beside the ship's; this brings it to about two thirds of the ship.
                         .artScale = 1.2f,
                         .flanks = true});
    });

    Template::Add(kSupport, [](Object& support) {
        Outfit(support);
        support.Add<Bot>().wingOffset = 1.05f;
    });
}

Object& AddShip(Scene& scene) {
    Object& ship = scene.Add("Player");
    ship.MoveTo({0, Constants::PLAYER_Y});
    Outfit(ship);
    ship.Add<PlayerWinMagnetComponent>();
    ship.Add<Player>().prefSupport = Template::Require(kSupport);

    Object& hitArea = ship.AddChild("HitArea");
    hitArea.layer = Layers::kHitArea;
    hitArea.Add<CircleCollider>(kHitRadius, true);
    hitArea.Add<ShipHitArea>();
    return ship;
}

} // namespace Shardvane::Content
