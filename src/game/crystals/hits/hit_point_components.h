#pragma once

#include "engine/services/calendar.h"
#include "game/crystals/hits/has_hit_component.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {

/// Steals hit points from the crystals it touches, at most once a second.
/// The level's remaining hit points stay the sum of what is on the field.
class CannibalComponent final : public OfKind<CrystalComponentType::CANNIBAL> {
public:
    static constexpr std::chrono::seconds DEFAULT_TIME_BETWEEN_STEAL{1};

    explicit CannibalComponent(int damage = 1) : _damage(damage) {}

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;

    int _damage;
    DateTime _timeLastSteel;
    Handle<HasHitComponent> _murder; // this crystal's own hit points
};

/// Shrinks as it is hurt, which makes it ever harder to hit.
class LoosingSizeComponent final : public OfKind<CrystalComponentType::LOOSING_SIZE> {
public:
    static constexpr float MIN_SCALE = 0.6f;

private:
    void OnStart() override;
    void OnDamage(int damage);

    float _minScale = MIN_SCALE;
    float _step = 0; // for one hit point
};

/// Heals, now and then, up to the hit points that it began with.
class HasRegenComponent final : public OfKind<CrystalComponentType::HAS_REGEN> {
public:
    static constexpr float TIME_CYCLE_REGEN = 5;
    static constexpr int SIZE_REGEN = 1;
    static constexpr std::string_view prefPart = "Prefabs/Particles/CollapseFunnelCrystal";

    explicit HasRegenComponent(float timer = TIME_CYCLE_REGEN, int sizeRegen = SIZE_REGEN)
        : _timer(timer), _sizeregen(sizeRegen) {}

    void Stop() override { _healing.Stop(); }
    void Continue() override { New(); }
    void New() override;

private:
    void OnStart() override;
    Routine Heal();

    float _timer;
    int _sizeregen;
    Handle<ParticleSystem> _collapsePS;
    Handle<HasHitComponent> _hasHit;
    RoutineHandle _healing;
};

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
