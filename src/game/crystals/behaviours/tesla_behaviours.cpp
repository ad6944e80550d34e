#include "game/crystals/behaviours/tesla_behaviours.h"

#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/effects/field_effects.h"
#include "game/battle/ship/player.h"
#include "game/crystals/crystal.h"
#include "game/crystals/motion/crystal_velocity_changer.h"
#include "game/data/contacts.h"
#include "game/data/game_event_type.h"
#include "game/data/ship_properties.h"
#include "game/data/support_properties.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {
namespace {

/// Seconds of play that one shot of acid lasts, one tick of damage each.
constexpr int kAcidTicks = 3;
/// Rounding that must not let a crystal slowed step by step down to the least weight take one step more.
constexpr float kSlowestGravityMargin = 1e-4f;

} // namespace

bool TeslaBehaviour::IsShipPlaying() {
    const Handle<Player> player = Player::Instance();
    return player && player->State == PlayerState::PLAY;
}

void TeslaBehaviour::OnEnable() {
    BaseCrystalComponent::OnEnable();
    ListenWhileEnabled(GameEventType::CRYSTAL_PARTICLES_ENABLE, &TeslaBehaviour::OnParticlesEnable);
    ListenWhileEnabled(GameEventType::CRYSTAL_PARTICLES_DISABLE, &TeslaBehaviour::OnParticlesDisable);
}

void TeslaBehaviour::OnTriggerEnter(Collider& other) {
    if (other.Tag() == Tags::BULLET && ShipProperties::Instance().Support_TypeGun() == _gun) OnShot();
}

void TeslaBehaviour::OnParticlesDisable() {
    ParticlesEnabled = false;
    Glitter(_effect, false);
}

void TeslaGBehaviourComponent::OnShot() {
    _timer = kAcidTicks;
    if (!_acid.IsRunning()) _acid = StartUntilDisposed(Corrode());
}

Routine TeslaGBehaviourComponent::Corrode() {
    // A satellite is immune: only a crystal of its own, a stone or a boss takes acid, each through its own hit points.
    if (Owner().Get<CrystalBase>()) co_return;
    auto* target = Owner().Get<IDamagable>();
    if (!target) co_return;
    while (_timer > 0) {
        if (!IsShipPlaying()) {
            co_await NextFrame();
            continue;
        }
        target->SetDamage(SupportProperties::Of(TypeGun::TESLA_G).AcidDamageRate());
        ShowEffect(true);
        --_timer;
        co_await Seconds(1);
    }
    ShowEffect(false);
}

namespace {

/// The weight of whatever the slowing works on: through its velocity changer where it has one, which keeps it while
/// the body hangs.
float GravityOf(const Object& owner) {
    if (const auto* changer = owner.Get<CrystalVelocityChanger>()) return changer->GravityScale();
    return owner.Require<RigidBody>().GravityScale();
}

void SetGravityOf(const Object& owner, float scale) {
    if (auto* changer = owner.Get<CrystalVelocityChanger>()) return changer->SetGravityScale(scale);
    owner.Require<RigidBody>().SetGravityScale(scale);
}

} // namespace

void TeslaOBehaviourComponent::OnShot() {
    // Ice holds it already; and the slowing that runs stays with it through the freeze.
    if (Bonuses::BonusesManager::IsActive<Bonuses::FreezingComponent>()) {
        _running = false;
        return;
    }
    _running = true;
    if (const auto* body = Owner().Get<RigidBody>()) {
        // The weight that the body has now: one that hangs, sliding in or teleporting, has none to lose, and what is
        // kept for it must not change under it.
        if (body->GravityScale() <= FREEZING_DELTA_GRAVITY + kSlowestGravityMargin) return;
        Slow(1);
    }
    ShowEffect(true);
    StartUntilDisposed(WearOff());
}

void TeslaOBehaviourComponent::Slow(int steps) {
    _strengthSlow -= steps;
    auto& body = Owner().Require<RigidBody>();
    body.SetDrag(body.Drag() + static_cast<float>(steps) * FREEZING_DELTA_DRAG);
    SetGravityOf(Owner(), GravityOf(Owner()) - static_cast<float>(steps) * FREEZING_DELTA_GRAVITY);
}

Routine TeslaOBehaviourComponent::WearOff() {
    float left = WAITING_TIME;
    while (left > 0 && _running) {
        co_await NextFrame();
        if (IsShipPlaying()) left -= Time::Delta();
    }
    if (Bonuses::BonusesManager::IsActive<Bonuses::FreezingComponent>()) co_return;
    if (!Owner().Get<RigidBody>()) co_return;
    Slow(-1);
    if (_strengthSlow == 0) ShowEffect(false);
}

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
