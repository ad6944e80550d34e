#include "game/crystals/behaviours/movement_behaviours.h"

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "game/battle/arena/arena.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/effects/field_effects.h"
#include "game/battle/ship/player.h"
#include "game/crystals/crystal_look.h"
#include "game/crystals/galo_color.h"
#include "game/crystals/motion/spawners.h"
#include "game/data/battle_properties.h"
#include "game/data/contacts.h"
#include "game/data/game_event_type.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {
namespace {

using Bonuses::BonusesManager;
using Bonuses::FreezingComponent;

/// Seconds between two looks at how far the ship is.
constexpr float kShipCheck = 0.1f;
/// A crystal this close to the ship's height neither teleports nor stays there when it freezes.
constexpr float kShipClearance = 1;
/// Of the distance from the middle to a wall.
constexpr float kTeleportSpread = 0.8f;
/// The physics step in which a teleport shrinks or grows by a step.
constexpr float kCastStep = 0.02f;
/// How close a frozen crystal comes to where it is pushed.
constexpr float kArrival = 0.2f;
constexpr float kLift = 0.3f;
/// One above the screen is brought down to this share of its height on the screen, measured from the bottom.
constexpr float kInSight = 0.8f;
constexpr float kLatecomerDelay = 0.5f;
/// The snow's fade: a speed that grows by a step each physics step.
constexpr float kSnowStep = 0.01f;
constexpr float kSnowPace = 1.5f;

std::string_view FreezingEvent(int phase) {
    return GameEventType::BONUSES[TypeBonus::FREEZING][static_cast<std::size_t>(phase)];
}

bool IsFreezing() { return BonusesManager::IsActive<FreezingComponent>(); }

/// Where one above the screen is brought down to: its height, times `kInSight`, over how many screen heights up from
/// the bottom it stands.
float InSight(Vec2 point) {
    const float screenHeight = Camera::PixelSize().y;
    const float fromBottom = screenHeight - Camera::WorldToScreen(point).y;
    return point.y * kInSight * screenHeight / fromBottom;
}

float Wait() { return Random::Float(CanTeleportComponent::_minTimeTeleport, CanTeleportComponent::_maxTimeTeleport); }

/// How far above or below the ship; far away when there is no ship.
float DistanceToShip(const Object& crystal) {
    const Handle<Player> player = Player::Instance();
    if (!player) return std::numeric_limits<float>::max();
    return std::abs(crystal.Point().y - player->Owner().Point().y);
}

} // namespace

Vec2 CanTeleportComponent::DrawTarget() {
    float left = -Camera::kHalfWidth;
    float right = Camera::kHalfWidth;
    if (const Handle<WallLeft> wall = WallLeft::Instance()) left = wall->BorderX();
    if (const Handle<WallRight> wall = WallRight::Instance()) right = wall->BorderX();
    return {Random::Float(kTeleportSpread * left, kTeleportSpread * right), Random::Float(MIN_Y, MAX_Y)};
}

void CanTeleportComponent::OnCreate() {
    _velocityChanger = Owner().Require<CrystalVelocityChanger>();
    DEFAULT_GRAVITY_SCALE = _velocityChanger->GravityScale();
}

void CanTeleportComponent::OnEnable() {
    BaseCrystalComponent::OnEnable();
    ListenWhileEnabled(FreezingEvent(GameEventType::BONUS_BEGIN_INDEX), &CanTeleportComponent::OnFreeze);
    ListenWhileEnabled(FreezingEvent(GameEventType::BONUS_PROGRESS_INDEX), &CanTeleportComponent::OnFreeze);
    ListenWhileEnabled(FreezingEvent(GameEventType::BONUS_END_INDEX), &CanTeleportComponent::OnThaw);
}

void CanTeleportComponent::OnStart() {
    SetupGalo(GaloColor::YELLOW);
    _defScale = Owner().local.scale;
    StartUntilDisposed(Behave());
}

bool CanTeleportComponent::IsRunning() const {
    return !IsBattleStopped() && !_velocityChanger->IsSuspendedBy(Suspension::Freeze);
}

bool CanTeleportComponent::IsFarFromShip() const { return DistanceToShip(Owner()) >= kShipClearance; }

Routine CanTeleportComponent::Behave() {
    co_await Seconds(Wait());
    while (true) {
        if (!IsRunning()) {
            co_await NextFrame();
            co_await Seconds(Wait());
            continue;
        }
        while (!IsFarFromShip()) co_await Seconds(kShipCheck);
        if (IsSame(Owner().local.scale, _defScale)) {
            StartUntilDisposed(Teleport());
            co_await Seconds(Wait());
        } else {
            co_await Seconds(Wait());
            co_await Seconds(Wait());
        }
    }
}

Routine CanTeleportComponent::Teleport() {
    // It stops dead, and comes back at rest with its first weight: whatever it was doing where it went, it is not doing
    // where it comes.
    _velocityChanger->Suspend(Suspension::Teleport);
    _velocityChanger->SetVelocity(TypeVelocityChanger::TELEPORT);
    _velocityChanger->SetSpin(0);
    Instantiate(Template::Require(prefParticTeleportToZero), Owner().Position()).local.scale = Owner().local.scale;
    co_await Rescale(0);
    const Vec2 target = DrawTarget();
    Owner().MoveTo(target);
    Instantiate(Template::Require(prefParticTeleportToOne), Owner().Position()).local.scale = _defScale;
    co_await Rescale(_defScale.x);
    Owner().local.scale = _defScale;
    _velocityChanger->SetGravityScale(DEFAULT_GRAVITY_SCALE);
    _velocityChanger->Lift(Suspension::Teleport);
}

Routine CanTeleportComponent::Rescale(float to) {
    const float step = _defScale.x / (_timerCast / kCastStep);
    Vec3& scale = Owner().local.scale;
    while (to > scale.x ? scale.x < to : scale.x > to) {
        if (!IsRunning()) {
            co_await NextFrame();
            continue;
        }
        const float x = to > scale.x ? std::min(scale.x + step, to) : std::max(scale.x - step, to);
        scale = _defScale * (x / _defScale.x);
        co_await Seconds(kCastStep);
    }
}

void ExtraMoveComponent::OnStart() {
    SetupGalo(GaloColor::RED);
    Spawner::SetGravityStatic(Owner());
    auto& changer = Owner().Require<CrystalVelocityChanger>();
    changer.SetGravityScale(GRAVITY_TIMES * changer.GravityScale());
}

void ExtraMoveComponent::OnTriggerExit(Collider& other) {
    if (other.Tag() != Tags::FLOOR) return;
    auto& changer = Owner().Require<CrystalVelocityChanger>();
    const Vec2 velocity = changer.Velocity();
    changer.SetVelocity(TypeVelocityChanger::ACCELERATION, {velocity.x, 2 * velocity.y});
}

void FreezingBehaviourComponent::OnEnable() {
    BaseCrystalComponent::OnEnable();
    ListenWhileEnabled(FreezingEvent(GameEventType::BONUS_BEGIN_INDEX), &FreezingBehaviourComponent::OnBegin);
    ListenWhileEnabled(FreezingEvent(GameEventType::BONUS_PROGRESS_INDEX), &FreezingBehaviourComponent::OnProgress);
    ListenWhileEnabled(FreezingEvent(GameEventType::BONUS_END_INDEX), &FreezingBehaviourComponent::OnEnd);
}

void FreezingBehaviourComponent::OnBegin() {
    _isActivated = true;
    _activation.Stop();
    _moving.Stop();
    Freeze(true);
}

void FreezingBehaviourComponent::OnProgress() {
    if (_isActivated || _latecomer) return;
    _isActivated = true;
    _latecomer = true;
    _activation = StartUntilDisposed(FreezeLatecomer());
}

Routine FreezingBehaviourComponent::FreezeLatecomer() {
    co_await Seconds(kLatecomerDelay);
    if (IsFreezing()) {
        Freeze(false);
    } else {
        _isActivated = false;
    }
}

void FreezingBehaviourComponent::Freeze(bool liftsFromShip) {
    auto* changer = Owner().Get<CrystalVelocityChanger>();
    if (!changer || _frozen) return;
    _frozen = true;
    // It keeps the speed that it was gathering, and gathers it again once it thaws.
    changer->StopAccelerating();
    changer->Suspend(Suspension::Freeze);
    ShowIce(true);
    const Vec2 point = Owner().Point();
    const float distance = DistanceToShip(Owner());
    if (liftsFromShip && distance < kShipClearance) {
        _moving = StartUntilDisposed(MoveTo({point.x, point.y + (2 - distance) + Random::Float(0, kLift)}));
    } else if (point.y > Camera::kHalfHeight) {
        _moving = StartUntilDisposed(MoveTo({point.x, InSight(point)}));
    }
}

void FreezingBehaviourComponent::OnEnd() {
    _isActivated = false;
    _activation.Stop();
    _moving.Stop();
    if (!std::exchange(_frozen, false)) return;
    ShowIce(false);
    auto* changer = Owner().Get<CrystalVelocityChanger>();
    if (!changer) return;
    changer->Lift(Suspension::Freeze);
    changer->Accelerate();
}

Routine FreezingBehaviourComponent::MoveTo(Vec2 target) {
    while (glm::distance(Owner().Point(), target) > kArrival) {
        if (!IsBattleStopped()) {
            const Vec2 point = Owner().Point();
            Owner().MoveTo(point + (target - point) * std::clamp(Time::Delta(), 0.0f, 1.0f));
        }
        co_await NextFrame();
    }
}

void FreezingBehaviourComponent::ShowIce(bool shown) {
    if (auto* look = Owner().GetInChildren<CrystalLook>()) look->SetFrozen(shown);
    _animation.Stop();
    _animation = StartUntilDisposed(FadeSnow(shown));
}

Routine FreezingBehaviourComponent::FadeSnow(bool in) {
    const CrystalParticlesData* data = ParticlesData();
    if (!data || !data->FreezingPS) co_return;
    const Handle<ParticleSystem> snow = data->FreezingPS;
    float alpha = in ? 0 : 1;
    float speed = kSnowStep;
    const Color color = snow->settings.color;
    snow->SetStartColor(color.WithAlpha(alpha));
    snow->Play();
    while (snow && (in ? alpha < 1 : alpha > 0)) {
        co_await NextStep();
        speed += kSnowStep;
        // It snows in at once and thaws away slowly.
        alpha = std::clamp(in ? alpha + speed * kSnowPace : alpha - Time::StepLength() * speed * kSnowPace, 0.0f, 1.0f);
        if (snow) snow->SetStartColor(color.WithAlpha(alpha));
    }
    if (!in && snow) snow->Stop();
}

void SlowMotionBehaviourComponent::OnEnable() {
    BaseCrystalComponent::OnEnable();
    ListenWhileEnabled(GameEventType::GUIDE_SLOW_MOTION_ON_CLOSE, &SlowMotionBehaviourComponent::OnClose);
    if (BattleProperties::SlowMontionEnabled()) OnClose();
}

void SlowMotionBehaviourComponent::OnDisable() {
    BaseCrystalComponent::OnDisable();
    // A crystal that goes while it speeds up must not leave time held for the ship.
    Release();
}

void SlowMotionBehaviourComponent::OnClose() {
    if (auto* changer = Owner().Get<CrystalVelocityChanger>()) StartRoutine(HoldTime(*changer));
}

Routine SlowMotionBehaviourComponent::HoldTime(Handle<CrystalVelocityChanger> changer) {
    changer->Accelerate();
    if (!changer->IsAccelerating()) co_return;
    _holdsTime = true;
    BattleProperties::SlowMontionEnabled() = true;
    while (changer && changer->IsAccelerating()) co_await NextFrame();
    Release();
}

void SlowMotionBehaviourComponent::Release() {
    if (std::exchange(_holdsTime, false)) BattleProperties::SlowMontionEnabled() = false;
}

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
