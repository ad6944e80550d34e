#pragma once

#include "game/crystals/base_crystal_component.h"
#include "game/data/damagable.h"
#include "game/data/vocabulary.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {

/// How a crystal, a stone or a boss answers to every shot while one of the tesla guns is the support gun.
class TeslaBehaviour : public BaseCrystalComponent {
public:
    /// Off while a boss is teleporting.
    bool ParticlesEnabled = true;

protected:
    TeslaBehaviour(TypeGun gun, Effect effect) : _gun(gun), _effect(effect) {}

    static bool IsShipPlaying();

    virtual void OnShot() = 0;
    void ShowEffect(bool shown) { Glitter(_effect, shown && ParticlesEnabled); }

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnParticlesEnable() { ParticlesEnabled = true; }
    void OnParticlesDisable();

    TypeGun _gun;
    Effect _effect;
};

/// Acid: each shot renews three ticks of damage, one for each second of play. Satellites of crystals are immune.
class TeslaGBehaviourComponent final : public OfKind<CrystalComponentType::TESLA_G_BEHAVIOUR, TeslaBehaviour> {
public:
    TeslaGBehaviourComponent() : OfKind(TypeGun::TESLA_G, &CrystalParticlesData::AcidPS) {}

private:
    void OnShot() override;
    Routine Corrode();

    int _timer = 0; // ticks to come
    RoutineHandle _acid;
};

/// Slowing: each shot takes a step of weight away and adds one of drag, for four seconds of play. A body that weighs
/// a step or less, as one does while it hangs, is not slowed at all.
class TeslaOBehaviourComponent final : public OfKind<CrystalComponentType::TESLA_O_BEHAVIOUR, TeslaBehaviour> {
public:
    static constexpr float FREEZING_DELTA_DRAG = 0.1f;
    static constexpr float FREEZING_DELTA_GRAVITY = 0.05f;
    static constexpr float WAITING_TIME = 4;

    TeslaOBehaviourComponent() : OfKind(TypeGun::TESLA_O, &CrystalParticlesData::FreezingPS) {}

private:
    void OnShot() override;
    /// By a step, or back by one.
    void Slow(int steps);
    Routine WearOff();

    int _strengthSlow = 0; // minus the steps in force
    bool _running = false;
};

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
