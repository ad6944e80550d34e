/*
 * Carries out the bonuses that act on the ship, its gun and its support ships. An effect makes its
 * change in OnBegin and takes it back in OnEnd, so the two must stay matched when either is
 * edited. The Continue overrides let the base class go first and then show or fire again only if
 * the effect is still running. Gun effects also need a gun handed to them before they begin, and
 * the shield's bubble follows events of the big ship as well as its own enabling.
 */
#include "game/battle/bonuses/effects/ship_effects.h"

#include "engine/core/random.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/guns/base_gun.h"
#include "game/battle/ship/bot.h"
#include "game/battle/ship/player.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"

#include <map>
#include <stdexcept>

namespace Shardvane::Bonuses {

template <TypeBonus Bonus>
void FieldAroundShip<Bonus>::Continue() {
    BaseBonusComponent::Continue();
    // Asked after the base call, so that particles come back only for an effect that still runs
    // once the battle resumes.
    if (this->IsRunning()) BaseBonusComponent::ShowParticles(particles, true);
}

template <TypeBonus Bonus>
void FieldAroundShip<Bonus>::OnBegin() {
    if (effector) {
        effector->Owner().SetActive(true);
        effector->Enable();
    }
    BaseBonusComponent::ShowParticles(particles, true);
}

template <TypeBonus Bonus>
void FieldAroundShip<Bonus>::OnEnd() {
    if (effector) {
        effector->Owner().SetActive(false);
        effector->Disable();
    }
    BaseBonusComponent::ShowParticles(particles, false);
}

// The template's bodies live in this source file, so these two lines are what other sources link
// against; a further kind of field needs its own line.
template class FieldAroundShip<TypeBonus::A_MAGNET>;
template class FieldAroundShip<TypeBonus::MAGNET>;

void ShieldComponent::Continue() {
    BaseBonusComponent::Continue();
    if (IsRunning() && shieldImage) shieldImage->SetActive(true);
}

void ShieldComponent::OnBegin() {
    if (shieldImage) shieldImage->SetActive(true);
}

void ShieldComponent::OnEnd() {
    if (shieldImage) shieldImage->SetActive(false);
}

void ShieldImageComponent::OnEnable() {
    // Fits the bubble at once, because a big ship that began while this component was disabled
    // sent its event unheard.
    Apply();
    ListenWhileEnabled(GameEventType::BONUS_BEGIN_BIG_MODELS, &ShieldImageComponent::Apply);
    ListenWhileEnabled(GameEventType::BONUS_END_BIG_MODELS, &ShieldImageComponent::Shrink);
}

void ShieldImageComponent::Apply() {
    // Both constants are 1.4 at present, so the quotient is 1 and the ship's own growth gives the
    // whole 1.4; the branches differ only once one constant changes.
    const bool isBig = BonusesManager::IsActive<ShieldComponent>() && BonusesManager::IsActive<BigModelsComponent>();
    // The bubble rides on the ship, which the big ship grows: of its growth the bubble's own scale keeps only what the
    // ship's does not already give it, so that it is not grown twice.
    SetScale(isBig ? BIG_SCALE / BigModelsComponent::DEFAULT_INCREASE : 1);
}

void ShieldImageComponent::SetScale(float scale) const {
    for (const Handle<Object>& part : {_transform1, _transform2}) {
        if (part) part->SetScale(scale);
    }
}

void GunBonusComponent::Run() { throw std::invalid_argument(fmt::format("{} needs a gun", TypeName())); }

void GunBonusComponent::Run(Guns::BaseGun& gun) {
    // Stored before the timed run starts, because OnBegin calls through this handle.
    _gun = gun;
    Run(DefaultTime());
}

namespace {

/// What a gun effect asks of the gun as it begins, and what undoes that as it ends.
struct GunCalls {
    void (Guns::BaseGun::*begin)();
    void (Guns::BaseGun::*end)();
};

const GunCalls& CallsOf(TypeBonus type) {
    using Guns::BaseGun;
    static const std::map<TypeBonus, GunCalls> calls{
        {TypeBonus::BULLET_SPRAY, {&BaseGun::BulletSpray, &BaseGun::End_BulletSpray}},
        {TypeBonus::FAST_SPEED_RATE, {&BaseGun::FastSpeedRate, &BaseGun::End_FastSpeedRate}},
        {TypeBonus::SLOW_SPEED_RATE, {&BaseGun::SlowSpeedRate, &BaseGun::End_SlowSpeedRate}},
    };
    // A kind without a row above makes this throw std::out_of_range, so a new gun effect must be
    // added to the table.
    return calls.at(type);
}

} // namespace

void GunBonusComponent::OnBegin() {
    if (_gun) ((*_gun).*CallsOf(Type()).begin)();
}

void GunBonusComponent::OnEnd() {
    if (_gun) ((*_gun).*CallsOf(Type()).end)();
}

void SlowSpeedComponent::Continue() {
    BaseBonusComponent::Continue();
    if (IsRunning()) ShowParticles(slowSpeedPrtcls, true);
}

void SlowSpeedComponent::OnBegin() {
    // Taken from the constant and not from the current speed, so beginning twice still gives half
    // and not a quarter. The end restores the same constant, whatever the speed was before.
    BattleProperties::PlayerSpeedX() = Constants::SPEED_PLAYER_X * 0.5f;
    ShowParticles(slowSpeedPrtcls, true);
}

void SlowSpeedComponent::OnEnd() {
    BattleProperties::PlayerSpeedX() = Constants::SPEED_PLAYER_X;
    ShowParticles(slowSpeedPrtcls, false);
}

void BigModelsComponent::OnBegin() {
    if (!_transform) return;
    // The scale is saved before it grows, so that the end gives back exactly this value: 0.7
    // becomes 0.98 and then 0.7 again. This relies on an end between any two begins, or the grown
    // scale would be the one saved.
    _scale = _transform->local.scale;
    _transform->local.scale = _scale * DEFAULT_INCREASE;
}

void BigModelsComponent::OnEnd() {
    if (_transform) _transform->local.scale = _scale;
}

void SupportComponent::Stop() {
    BaseBonusComponent::Stop();
    if (const auto bot = Bot::Instance()) bot->StopFire();
}

void SupportComponent::Continue() {
    BaseBonusComponent::Continue();
    if (const auto bot = Bot::Instance(); bot && IsRunning()) bot->StartFire();
}

void SupportComponent::OnBegin() {
    Player::Instance()->CreateBot(TypeGun::BULLET);
    if (const auto bot = Bot::Instance()) {
        bot->Owner().SetActive(true);
        StartRoutine(OpenFire());
    }
}

void SupportComponent::OnEnd() {
    if (const auto bot = Bot::Instance()) {
        bot->StopFire();
        bot->Owner().SetActive(false);
    }
}

Routine SupportComponent::OpenFire() {
    co_await NextStep();
    // The effect may have ended or the bot gone during the step's wait, so both are looked up
    // again before firing.
    if (const auto bot = Bot::Instance(); bot && IsRunning()) bot->StartFire();
}

void DoubleSupportComponent::Continue() {
    BaseBonusComponent::Continue();
    if (!IsRunning()) return;
    for (const Handle<Bot>& bot : _bots) {
        if (bot) bot->StartFire();
    }
}

void DoubleSupportComponent::OnBegin() {
    for (Handle<Bot>& bot : _bots) {
        // Each ship draws its own gun, so both may get the same kind.
        bot = Player::Instance()->CreateBonusBot(Random::Pick(RandomGuns));
        if (bot) bot->Owner().SetActive(true);
    }
    StartRoutine(OpenFire());
}

void DoubleSupportComponent::OnEnd() {
    for (Handle<Bot>& bot : _bots) {
        if (!bot) continue;
        bot->StopFire();
        bot->Owner().DestroyNow();
        // These ships are made for one run and destroyed after it, unlike the single support ship,
        // which is only deactivated. Clearing the handle leaves the slot empty until the next
        // begin.
        bot = nullptr;
    }
}

Routine DoubleSupportComponent::OpenFire() {
    co_await NextStep();
    if (!IsRunning()) co_return;
    for (const Handle<Bot>& bot : _bots) {
        if (bot) bot->StartFire();
    }
}

} // namespace Shardvane::Bonuses
