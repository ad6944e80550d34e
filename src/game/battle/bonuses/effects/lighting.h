#pragma once

#include "engine/physics/collider.h"
#include "game/battle/bonuses/base_bonus_component.h"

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
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    Routine Hitting();
    Routine Flight();

    std::vector<Handle<Object>> _crystals; // entered, and not yet hit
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
