/*
 * Drives a boss by one small change per call: travelling, turning, circling, teleporting or
 * counting down. The travelling actions pass their target to `ApproachTarget` and choose the next
 * one only when it reports arrival, with x limits from the walls and speed from the blackboard.
 * That speed must be stored before they tick; the constructor of `MoveRandomComponent` stores 1 if
 * there is none. Targets and teleport timers live in the actions, so an interrupted move resumes
 * where it stopped.
 */
#include "game/bosses/actions/movement_actions.h"

#include "engine/core/random.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/battle/arena/arena.h"
#include "game/data/game_event_type.h"

#include <cmath>

namespace Shardvane::Scenes::GameScene::Boss::Components {
namespace {

Vec3 RandomPlace(const Band& band, float minY, float maxY) {
    const float x = Random::Float(band.minX, band.maxX);
    return {x, Random::Float(minY, maxY), 0};
}

} // namespace

// A missing wall gives 0 for its side. With walls at -3 and 3, a coefficient of 0.8 gives a band
// from -2.4 to 2.4.
Band Band::OfWalls(float coefficient) {
    const Handle<WallLeft> left = WallLeft::Instance();
    const Handle<WallRight> right = WallRight::Instance();
    return {left ? left->BorderX() * coefficient : 0, right ? right->BorderX() * coefficient : 0};
}

MoveRandomComponent::MoveRandomComponent(BaseBossBehaviour& root, float borderXCoeff)
    : BaseComponent(root), _borderXCoeff(borderXCoeff) {
    BlackboardEnsureKey(SPEED_BOSS, 1.0f);
    DrawTarget();
}

void MoveRandomComponent::DrawTarget() { targetMove = RandomPlace(Band::OfWalls(_borderXCoeff), MIN_Y, MAX_Y); }

Result MoveRandomComponent::Tick() {
    if (ApproachTarget(Transform(), targetMove, Board().Get<float>(SPEED_BOSS) * Time::Delta())) {
        // The next target is drawn now, so that the following run has a new place to go.
        DrawTarget();
        return Result::Success;
    }
    return Result::Running;
}

Result MoveSpringComponent::Tick() {
    constexpr float kTurnDown = 4;
    constexpr float kTurnUp = -0.5f;
    const float step = Board().Get<float>(MoveRandomComponent::SPEED_BOSS) * Time::Delta();
    if (!ApproachTarget(Transform(), targetMove, step)) return Result::Running;

    const Vec3 boss = Transform().Position();
    const Band band = Band::OfWalls(_borderXCoeff);
    // The direction flips only past these heights and holds between them. It is checked at the end
    // of a leg, so a climb that has reached 3.5 goes on to 5 before it turns down.
    if (boss.y > kTurnDown) {
        Board().Set(MOVE_TOP, false);
    } else if (boss.y < kTurnUp) {
        Board().Set(MOVE_TOP, true);
    }
    const bool up = Board().Get<bool>(MOVE_TOP);
    targetMove = {boss.x > 0 ? band.minX : band.maxX, boss.y + (up ? OFFSET_Y : -OFFSET_Y), 0};
    return Result::Running;
}

MovePressComponent::MovePressComponent(BaseBossBehaviour& root, Vec3 firstTarget, float lowestY)
    : BaseComponent(root), targetMove(firstTarget), _topY(firstTarget.y), _lowestY(lowestY) {}

Result MovePressComponent::Tick() {
    constexpr float kBand = 0.8f;
    if (!ApproachTarget(Transform(), targetMove, Board().Get<float>(SPEED_BOSS) * Time::Delta())) {
        return Result::Running;
    }
    const Vec3 boss = Transform().Position();
    const Band band = Band::OfWalls(kBand);
    // With a lowest height of -1, a boss at -0.8 would go to -1.1, so it is sent back to the top
    // height instead.
    const float lower = boss.y - OFFSET_Y;
    // Once it has pressed down to the ship, it climbs back, and the guns reach it again.
    targetMove = {boss.x > 0 ? band.minX : band.maxX, lower < _lowestY ? _topY : lower, 0};
    return Result::Running;
}

Result RotateSelfComponent::Tick() {
    constexpr double kHalfTurnQuaternionZ = 0.996;
    constexpr float kTurn = 360;
    Object& boss = Transform();
    const double quaternionZ = std::sin(glm::radians(static_cast<double>(boss.local.rotation)) / 2);
    // The sine of 85 degrees is about 0.9962, so a turn from 0 in steps of 5 ends at 170 degrees,
    // on the 35th call.
    if (quaternionZ >= kHalfTurnQuaternionZ) {
        boss.local.rotation = 0;
        return Result::Success;
    }
    // The double fmod brings a negative angle into range: -10 becomes 350 before the step is
    // added.
    boss.local.rotation = std::fmod(std::fmod(boss.local.rotation, kTurn) + kTurn, kTurn) + _speedRotate;
    return Result::Running;
}

Result RotateAroundComponent::Tick() {
    Object& satellite = Transform();
    // Clockwise, seen from the player.
    if (const Object* parent = satellite.Parent()) satellite.RotateAround(parent->Point(), -Speed * Time::Delta());
    return Result::Running;
}

TeleportComponent::TeleportComponent(BaseBossBehaviour& root) : BaseComponent(root) { Reset(); }

void TeleportComponent::Reset() {
    constexpr float kBand = 0.8f;
    tHide = DEFAULT_HIDE_TIME;
    tAppear = DEFAULT_APPEAR_TIME;
    tDelay = DEFAULT_DELAY_TIME;
    v3 = RandomPlace(Band::OfWalls(kBand), MIN_Y, MAX_Y);
}

Result TeleportComponent::Tick() {
    Object& boss = Transform();
    const float delta = Time::Delta();
    if (tHide > 0) {
        tHide -= delta;
        // The time left doubles as the scale, which therefore falls from 1 toward 0 in one second.
        boss.SetScale(tHide);
        return Result::Running;
    }
    // This goes out on each call after the shrinking, the last included, so the enabling event has
    // to follow it.
    EventManager::EmitEvent(GameEventType::CRYSTAL_PARTICLES_DISABLE);
    if (tDelay > 0) {
        tDelay -= delta;
        boss.SetPosition(v3);
        return Result::Running;
    }
    if (tAppear > 0) {
        boss.SetScale(1 - tAppear);
        tAppear -= delta;
        return Result::Running;
    }
    // The size stays that of the last growing step, at most a frame's worth short of the full size.
    if (const auto body = Board().Get<Handle<SpriteRenderer>>(BODY_IMG)) body->color = Color{};
    // Without fresh timers and a new place, the next run would skip straight to the end.
    Reset();
    EventManager::EmitEvent(GameEventType::CRYSTAL_PARTICLES_ENABLE);
    return Result::Success;
}

Result AwaitComponent::Tick() {
    const float timer = Board().Get<float>(TIMER);
    if (timer > 0) {
        Board().Set(TIMER, timer - Time::Delta());
        return Result::Running;
    }
    // The countdown does not rearm itself: unless the key is set again, the next run succeeds at
    // once.
    Board().Set(TIMER, 0.0f);
    return Result::Success;
}

Result PlayerPositionComponent::Tick() {
    const Vec3 position = Transform().Position();
    Board().Set(PLAYER_POSITION, position);
    // The distance is from the origin to the boss itself: a boss at (3, 4, 0) stores 5.
    Board().Set(PLAYER_DISTANCE, glm::length(position));
    return Result::Success;
}

} // namespace Shardvane::Scenes::GameScene::Boss::Components
