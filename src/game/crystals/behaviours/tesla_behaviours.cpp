#include "game/crystals/behaviours/tesla_behaviours.h"

#include "game/battle/ship/player.h"
#include "game/crystals/crystal.h"
#include "game/crystals/hits/has_hit_component.h"
#include "game/data/contacts.h"
#include "game/data/game_event_type.h"
#include "game/data/ship_properties.h"
#include "game/data/support_properties.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {
namespace {

/// Seconds of play that one shot of acid lasts, one tick of damage each.
constexpr int kAcidTicks = 3;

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
    // A satellite is immune: only a crystal of its own, a stone or a boss takes acid.
    if (Owner().Get<CrystalBase>()) co_return;
    auto* target = Owner().Get<HasHitComponent>();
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

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
