/*
 * Flies a lightning weapon across the field and damages what it touches. The weapon gathers
 * crystals in OnTriggerEnter, and the Hitting routine empties that list each step. Flight moves it
 * through its stations, turns it on after the first rise, and at the end stops the effect through
 * BonusesManager. Sparks work apart from this: each particle collision deals the ship's damage
 * directly.
 */
#include "game/battle/bonuses/effects/lighting.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "game/battle/arena/arena.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/data/contacts.h"
#include "game/data/damagable.h"
#include "game/data/ship_properties.h"

namespace Shardvane::Bonuses {

LayerMask LightingBonusParticle::Targets() { return MaskOf(Layers::kEnemy); }

void LightingBonusParticle::OnCreate() {
    Owner().Require<ParticleSystem>().particleCollided.Connect(*this, &LightingBonusParticle::OnStrike);
}

// Whatever the tag: the sparks reach the satellites and a boss that its band passes by.
void LightingBonusParticle::OnStrike(Collider& other) {
    if (auto* target = other.Owner().Get<IDamagable>()) target->SetDamage(ShipProperties::Damage());
}

void LightingBonusComponent::Continue() {
    BaseBonusComponent::Continue();
    // An effect that is not running must not have its container shown again by the end of a pause.
    if (!IsRunning() || !instanceContainer) return;
    instanceContainer->SetActive(true);
    if (instance) instance->Play();
}

void LightingBonusComponent::OnBegin() {
    if (instanceContainer) instanceContainer->SetActive(true);
}

void LightingBonusComponent::OnEnd() {
    if (instanceContainer) instanceContainer->SetActive(false);
}

void LightingBonusWeaponMovement::Play() {
    for (const Handle<ParticleSystem>& system : particles) {
        if (system) system->Play();
    }
    if (collider2D) collider2D->Enable();
    StartRoutine(Hitting());
}

void LightingBonusWeaponMovement::Stop() {
    Log::Info("METHOD STOP LIGHTING STOP");
    for (const Handle<ParticleSystem>& system : particles) {
        if (system) system->Stop();
    }
    if (collider2D) collider2D->Disable();
}

void LightingBonusWeaponMovement::OnEnable() {
    // Particles and collider stay off until Play, and crystals gathered in an earlier flight are
    // forgotten.
    Stop();
    _crystals.clear();
    // Without the flight the weapon strikes where it stands, and nothing here stops the effect.
    if (animationDisabled) {
        Play();
    } else {
        StartRoutine(Flight());
    }
}

IDamagable* LightingBonusWeaponMovement::Target(const Collider& other) {
    return other.Tag() == Tags::STONE ? other.Owner().Get<IDamagable>() : nullptr;
}

void LightingBonusWeaponMovement::OnTriggerEnter(Collider& other) {
    if (!Target(other)) return;
    const Handle<Object> crystal(other.Owner());
    // Listed once however many contacts arrive between two steps, so a crystal takes one hit per
    // step.
    if (std::ranges::find(_crystals, crystal) == _crystals.end()) _crystals.push_back(crystal);
}

Routine LightingBonusWeaponMovement::Hitting() {
    while (Owner().IsActive()) {
        // Taking the list leaves an empty one behind, so contacts made during the hits wait for
        // the next step and do not disturb this loop. A crystal is hit again only after a new
        // trigger contact.
        const std::vector<Handle<Object>> struck = std::exchange(_crystals, {});
        for (const Handle<Object>& crystal : struck) {
            if (!crystal) continue;
            if (auto* target = crystal->Get<IDamagable>()) {
                Log::Info("HIT {}", crystal->InstanceId());
                // Three times the ship's damage: 5 becomes 15.
                target->SetDamage(static_cast<int>(static_cast<float>(ShipProperties::Damage()) * 3.0f));
            }
        }
        co_await NextStep();
    }
}

Routine LightingBonusWeaponMovement::Flight() {
    Object& self = Owner();
    const float x = self.Position().x;
    const float z = self.Position().z;
    const float top = Top::Instance() ? Top::Instance()->Owner().Position().y : 6.0f;
    const float floor = Floor::Instance() ? Floor::Instance()->Owner().Position().y : -4.0f;
    // With the fallback heights, top 6 and floor -4, y1 is 1.5. The weapon rises from -4 to 1.5,
    // dips to between 0 and -1.2, climbs to between 3 and 4.2, waits, and leaves to 12, twice the
    // top.
    const float y1 = 0.25f * top;
    self.SetPosition({x, floor, z});

    TweenSettings settings{.seconds = Random::Float(0.8f, 2), .ease = Ease::InOutExpo};
    Tween move = Tween::Move(self, {x, y1, z}, settings);
    co_await move.Finished();

    // Called only after the first rise has finished, so nothing is hit on the way up from the
    // floor.
    Play();
    settings.seconds = Random::Float(0.8f, 2);
    move = Tween::Move(self, {x, y1 - y1 * Random::Float(1, 1.8f), z}, settings);
    co_await move.Finished();

    settings.seconds = Random::Float(0.5f, 1.5f);
    move = Tween::Move(self, {x, y1 + y1 * Random::Float(1, 1.8f), z}, settings);
    co_await move.Finished();

    co_await Seconds(WAITING_SECONDS);
    settings.seconds = Random::Float(0.8f, 2);
    move = Tween::Move(self, {self.Position().x, 2 * top, z}, settings);
    co_await move.Finished();

    Log::Info("LIGHTING STOP");
    BonusesManager::Get<LightingBonusComponent>().Stop();
}

} // namespace Shardvane::Bonuses
