#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "game/battle/bonuses/base_bonus_component.h"
#include "game/data/damagable.h"

#include <vector>

namespace Shardvane::Bonuses {

/// The lightning: a band across the field that rises from the floor, sinks, rises again and leaves over the top,
/// hitting each crystal that enters it once.
class LightingBonusWeaponMovement final : public Component {
public:
    static constexpr float WAITING_SECONDS = 10;

    /// Stands still and strikes, instead of flying.
    bool animationDisabled = false;
    std::vector<Handle<ParticleSystem>> particles;
    Handle<Collider> collider2D;

    void Play();
    void Stop();

private:
    /// What the band can hurt: a crystal or a stone, by its hit points; null for anything else.
    static IDamagable* Target(const Collider& other);

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    Routine Hitting();
    Routine Flight();

    std::vector<Handle<Object>> _crystals; // entered, and not yet hit
};

/// On one of the lightning's particle systems: each spark that touches something with hit points, a crystal, a stone,
/// a satellite or a boss, hurts it by the ship's damage.
class LightingBonusParticle final : public Component {
public:
    /// The physics layers that the sparks strike.
    static LayerMask Targets();

private:
    void OnCreate() override;
    void OnStrike(Collider& other);
};

/// Sends a wall of lightning up the field. It has no countdown: it lasts as long as the lightning's flight.
class LightingBonusComponent final : public EffectOf<TypeBonus::LIGHTING> {
public:
    Handle<LightingBonusWeaponMovement> instance;
    Handle<Object> instanceContainer;

    void Run() override { BaseBonusComponent::Run(SKIP_TIMER); }
    void Continue() override;

private:
    void OnBegin() override;
    void OnEnd() override;
};

} // namespace Shardvane::Bonuses
