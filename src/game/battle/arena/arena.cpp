/*
 * Answers contacts with the edges of the playfield by giving the crystal a new velocity. Each
 * handler first asks `BouncerOf` and ignores whatever does not bounce. Entering an edge sets the
 * normal bounce, while staying in contact sets an impulse that gets the crystal moving away again.
 */
#include "game/battle/arena/arena.h"

#include "engine/physics/rigid_body.h"
#include "framework/ui/game_scene_manager.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/crystals/motion/crystal_velocity_changer.h"
#include "game/data/contacts.h"

namespace Shardvane::Scenes::GameScene {
namespace {

/// Null unless it is something that bounces.
CrystalVelocityChanger* BouncerOf(const Collider& other) {
    return other.Tag() == Tags::STONE ? other.Owner().Get<CrystalVelocityChanger>() : nullptr;
}

void PlayGroundHit() { SoundsManager::Play(&SoundsManager::soundCrystalGroundHit); }

} // namespace

void Floor::OnTriggerEnter(Collider& other) {
    CrystalVelocityChanger* crystal = BouncerOf(other);
    if (!crystal) return;
    crystal->SetVelocity(TypeVelocityChanger::FLOOR);
    PlayGroundHit();
}

// Reached while the crystal stays on the floor, so the dust and the sound come with each such
// call, not once per landing.
void Floor::OnCollisionStay(Collider& other) {
    CrystalVelocityChanger* crystal = BouncerOf(other);
    if (!crystal) return;
    crystal->SetVelocity(TypeVelocityChanger::FLOOR_IMPULSE);
    Instantiate(dustParticles, other.Owner().Position());
    PlayGroundHit();
}

void FloorDouble::OnTriggerEnter(Collider& other) {
    CrystalVelocityChanger* crystal = BouncerOf(other);
    if (!crystal) return;
    crystal->SetVelocity(TypeVelocityChanger::FLOOR_DOUBLE);
    // Moved as well as given a velocity, since from below the floor a bounce alone would not bring
    // it back to the top.
    other.Owner().SetPosition(GameSceneManager::START_POSITION);
}

// Both the left and the right wall inherit these handlers, so a change here affects the two sides
// alike.
void Wall::OnTriggerEnter(Collider& other) {
    CrystalVelocityChanger* crystal = BouncerOf(other);
    if (!crystal) return;
    crystal->SetVelocity(TypeVelocityChanger::WALL);
    PlayGroundHit();
}

void Wall::OnCollisionStay(Collider& other) {
    CrystalVelocityChanger* crystal = BouncerOf(other);
    if (!crystal) return;
    // A crystal without any velocity is left as it is; only a moving one that stays against the
    // wall gets the impulse.
    if (!IsSame(other.Owner().Require<RigidBody>().Velocity(), Vec2{})) {
        crystal->SetVelocity(TypeVelocityChanger::WALL_IMPULSE);
    }
    PlayGroundHit();
}

} // namespace Shardvane::Scenes::GameScene
