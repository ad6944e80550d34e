#pragma once

#include "engine/core/stage.h"
#include "game/battle/bonuses/bonus_pieces.h"

#include <array>

namespace Shardvane::Content {

// These file templates and data assets.
void AddShipTemplates();
void AddWeaponTemplates();
void AddCoinTemplates();
void AddArenaTemplates();
void AddBonusTemplates();

/// What the battle's screens show of each bonus, in the order of `TypeBonus`.
struct BonusScreenPieces {
    static constexpr std::size_t kCount = kValuesOf<TypeBonus>.size();

    std::array<Handle<BonusIconComponent>, kCount> icons;
    std::array<Handle<BonusTimerComponent>, kCount> timers;
    std::array<Handle<BonusGuideComponent>, kCount> guides;
};

/// The camera, the background, the floors, the walls and the top edge, and what may touch what among them.
void AddArena(Engine::Scene& scene);
/// The player's ship.
Engine::Object& AddShip(Engine::Scene& scene);
/// The fifteen effects, with what they show on the ship and on the field.
void AddBonuses(Engine::Scene& scene, Engine::Object& ship, const BonusScreenPieces& pieces);
void AddBattleSounds(Engine::Scene& scene);
/// What makes the buttons of a scene click.
void AddButtonSounds(Engine::Scene& scene);

} // namespace Shardvane::Content
