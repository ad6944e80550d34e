#include "content/battle/battle_content.h"

#include "content/kit/field_kit.h"
#include "content/kit/theme.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "framework/components/shaker.h"
#include "game/battle/arena/arena.h"
#include "game/battle/display/camera_script.h"
#include "game/battle/display/game_background.h"
#include "game/battle/field/cursor.h"
#include "game/data/contacts.h"

namespace Shardvane::Content {
namespace {

constexpr float kWallX = 2.81f;
constexpr float kFloorY = -3.95f;
constexpr float kSecondFloorY = -8;
constexpr float kTopY = 6;
/// The band at the top begins just out of sight, and reaches higher than a new crystal is ever thrown.
constexpr float kBandBottom = 5.05f;
constexpr float kBandTop = 8;
/// More than the fastest thing moves in a step.
constexpr float kThickness = 2;
constexpr float kHalfLength = 14;

constexpr std::string_view kDust = "Prefabs/Particles/Dust";

/// An object at `origin` whose collider covers `area` of the world.
Object& AddBound(Scene& scene, std::string name, std::string_view tag, Vec2 origin, Rect area, bool isTrigger = false) {
    Object& bound = scene.Add(std::move(name));
    bound.tag = tag;
    bound.layer = Layers::kArena;
    bound.MoveTo(origin);
    bound.Add<BoxCollider>(area.Size(), isTrigger).offset = area.Centre() - origin;
    return bound;
}

Rect SlabUnder(float y) { return {{-kHalfLength, y - kThickness}, {kHalfLength, y}}; }

} // namespace

void AddArenaTemplates() {
    AddEffect(kDust, {Smoke(4, 0.5f)});

    Template::Add("Prefabs/Cursor", [](Object& cursor) {
        SpriteRenderer& arrow = AddLook(
            cursor, {.art = "Arena/cursor", .scale = 0.8f, .order = FieldDepth::kCursor, .color = Theme::kRedText});
        arrow.layer = SortingLayer::Gameplay;
        arrow.Disable();
        cursor.Add<Cursor>().sr = arrow;
    });
}

void AddArena(Scene& scene) {
    Physics::SetLayerTable({
        {Layers::kEnemy, MaskOf(Layers::kArena, Layers::kTopEdge, Layers::kHitArea, Layers::kEnemy)},
        {Layers::kProjectile, MaskOf(Layers::kArena, Layers::kTopEdge, Layers::kEnemy)},
        {Layers::kCoin, MaskOf(Layers::kArena, Layers::kShip)},
        {Layers::kBonus, MaskOf(Layers::kArena, Layers::kShip)},
    });

    Object& camera = scene.Add("Camera");
    camera.Add<Camera>();
    camera.Add<CameraScript>();
    camera.Add<Shaker>();

    Object& background = scene.Add("Background");
    background.Add<SpriteRenderer>(Sprite(), SortingLayer::Background).fillsBars = true;
    background.Add<GameBackground>();

    Object& floor = AddBound(scene, "Floor", Tags::FLOOR, {0, kFloorY}, SlabUnder(kFloorY));
    floor.Add<Floor>().dustParticles = Template::Require(kDust);
    // Wider than the screen, as the background is, for the sake of shakes; in a wide window it carries on sideways.
    AddLook(floor, {.art = "Arena/floor", .scale = 1.1f, .order = Depth::kFloor}).fillsBars = true;
    AddBound(scene, "FloorDouble", "", {0, kSecondFloorY}, SlabUnder(kSecondFloorY), true).Add<FloorDouble>();

    const Rect left{{-kWallX - kThickness, -kHalfLength}, {-kWallX, kHalfLength}};
    AddBound(scene, "WallLeft", Tags::WALL_LEFT, {-kWallX, 0}, left).Add<WallLeft>();
    AddBound(scene, "WallRight", Tags::WALL_RIGHT, {kWallX, 0}, {-left.max, -left.min}).Add<WallRight>();

    const Rect band{{-kHalfLength, kBandBottom}, {kHalfLength, kBandTop}};
    Object& top = AddBound(scene, "Top", Tags::TOP_COLLIDER, {0, kTopY}, band, true);
    top.layer = Layers::kTopEdge;
    top.Add<Top>();
}

} // namespace Shardvane::Content
