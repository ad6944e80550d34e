/*
 * Brings crystals into the arena from the top or from a side, picked at random. From the top, a
 * crystal is placed, activated and launched at once. From a side, it hangs under a suspension
 * while a routine moves it inwards, and it is launched on arrival. Both ways end with the same
 * launch speed and gravity, set through the velocity changer so that other suspensions still hold.
 */
#include "game/crystals/motion/spawners.h"

#include "engine/core/random.h"
#include "game/battle/arena/arena.h"
#include "game/crystals/hits/has_hit_component.h"
#include "game/data/game_properties.h"

namespace Shardvane::Scenes::GameScene::Crystals {
namespace {

/// How close to its point a sliding crystal must come before it is launched.
constexpr float kArrival = 0.2f;
/// Of the distance from the middle to a wall.
constexpr float kTopSpread = 0.3f;
constexpr float kSlideDepth = 0.5f;
constexpr float kSideLowestY = 1.5f;
constexpr float kSideHighestY = 3.5f;

} // namespace

void Spawner::SetGravityStatic(Object& go) {
    go.Require<CrystalVelocityChanger>().SetGravityScale(GameProperties::IsEasyLevel()
                                                             ? Constants::CRYSTAL_GRAVITY_SCALE_EASY
                                                             : Constants::CRYSTAL_GRAVITY_SCALE_NORMAL);
}

void Spawner::SetVelocity(Object& go) {
    // The product runs from 0.75 to 2, and middling speeds are likelier than the extremes.
    const float speed = Random::Float(1.5f, 2.5f) * Random::Float(0.5f, 0.8f);
    go.Require<CrystalVelocityChanger>().SetVelocity(TypeVelocityChanger::SPAWNER, {0, speed});
}

void Spawner::SlideIn(Object& go, float wallX) {
    go.SetPosition({wallX, Random::Float(kSideLowestY, kSideHighestY), 0});
    go.SetActive(true);
    auto& changer = go.Require<CrystalVelocityChanger>();
    // The slide is level and ends halfway to the middle: from a wall at -4 it goes to -2.
    changer.StartRoutine(Animation(changer, {kSlideDepth * wallX, go.Point().y}));
}

// The handle is tested before each round, so the routine ends by itself if the crystal is gone.
Routine Spawner::Animation(Handle<CrystalVelocityChanger> changer, Vec2 destination) {
    // Zeroed before the suspension, which keeps the present velocity and would otherwise give it
    // back when lifted.
    changer->SetVelocity(TypeVelocityChanger::ACCELERATION, Vec2(0));
    changer->Suspend(Suspension::SlideIn);
    while (changer) {
        // A pause or a freeze holds it where it is on its way in.
        if (!changer->IsSuspendedBy(Suspension::Pause) && !changer->IsSuspendedBy(Suspension::Freeze)) {
            Object& crystal = changer->Owner();
            const Vec2 point = crystal.Point();
            // Each step covers only a part of what is left, so the crystal nears the point ever
            // more slowly and needs a tolerance to arrive. At short frame times, 2 units shrink to
            // 0.2 in about 2.3 seconds.
            if (glm::distance(point, destination) <= kArrival) {
                changer->Lift(Suspension::SlideIn);
                // If another reason still holds the crystal, such as a teleport, the speed and
                // gravity are kept and take effect when that is lifted.
                SetVelocity(crystal);
                SetGravityStatic(crystal);
                co_return;
            }
            // The clamp stops a frame of more than a second from carrying the crystal past its
            // destination.
            crystal.SetPosition(Vec3(point + (destination - point) * std::clamp(Time::Delta(), 0.0f, 1.0f), 0));
        }
        // Outside the check, so that a held crystal also waits for the next frame instead of
        // looping without end.
        co_await NextFrame();
    }
}

void TopSpawner::Spawn(Object& go) {
    // With walls at -4 and 4, x falls between -1.2 and 1.2.
    const float x = Random::Float(kTopSpread * WallLeft::Instance()->Owner().Position().x,
                                  kTopSpread * WallRight::Instance()->Owner().Position().x);
    go.SetPosition({x, Top::Instance()->Owner().Position().y, 0});
    go.SetActive(true);
    // Only a crystal that comes from above the screen could be hit before a player sees it.
    if (auto* hit = go.Get<HasHitComponent>()) hit->ShelterUntilInside();
    SetVelocity(go);
    SetGravityStatic(go);
}

void LeftSpawner::Spawn(Object& go) { SlideIn(go, WallLeft::Instance()->Owner().Position().x); }

void RightSpawner::Spawn(Object& go) { SlideIn(go, WallRight::Instance()->Owner().Position().x); }

void SpawnerManager::Spawn(Object& go) {
    const auto position = static_cast<SpawnPosition>(Random::Int(0, static_cast<int>(kValuesOf<SpawnPosition>.size())));
    // Works on the registered manager, so one must have been created before the first spawn.
    Instance()->_spawners[position]->Spawn(go);
}

void SpawnerManager::OnCreate() {
    // A second manager removes itself and leaves the first in charge.
    if (Instance()) return RemoveNow();
    BecomeInstance();
    // `SpawnPosition` picks from this list, so the order here must match the order of its values.
    _spawners = {{Owner().Require<TopSpawner>(), Owner().Require<LeftSpawner>(), Owner().Require<RightSpawner>()}};
}

} // namespace Shardvane::Scenes::GameScene::Crystals
