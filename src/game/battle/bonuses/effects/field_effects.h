#pragma once

#include "engine/core/resources.h"
#include "game/battle/bonuses/base_bonus_component.h"

/// The bonuses that work on the crystals.
namespace Shardvane::Bonuses {

/// While it runs, damage pays coins. The crystals see to that themselves.
class HitToCoinsComponent final : public EffectOf<TypeBonus::HIT_TO_COINS> {};

/// Leaves every crystal and stone one hit point, and is over within the frame.
class OneHitStoneComponent final : public EffectOf<TypeBonus::ONE_HIT_STONE> {
    Routine Handler() override;
};

/// Kills the crystals that are on the field when it begins, one after the other.
/// The blast outlasts the effect: it waits out a pause, and ends only with the level.
class BombBonusComponent final : public EffectOf<TypeBonus::BOMB> {
public:
    static constexpr float BLAST_INTERVAL = 0.07f;

    void Dispose() override;

private:
    void OnBegin() override;

    Routine Blast();

    RoutineHandle _blast;
};

/// Frosts the screen. The crystals stop and thaw on its events.
class FreezingComponent final : public EffectOf<TypeBonus::FREEZING> {
public:
    Template freezingPrefab;

    float DefaultTime() const override;

private:
    void OnBegin() override;
    void OnEnd() override;

    Handle<Object> _frost;
};

} // namespace Shardvane::Bonuses
