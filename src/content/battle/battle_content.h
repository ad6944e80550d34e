#pragma once

#include "engine/core/stage.h"

namespace Shardvane::Content {

// These file templates and data assets.
void AddShipTemplates();
void AddWeaponTemplates();
void AddCoinTemplates();
void AddArenaTemplates();

/// The camera, the background, the floors, the walls and the top edge, and what may touch what among them.
void AddArena(Engine::Scene& scene);
void AddShip(Engine::Scene& scene);
void AddBattleSounds(Engine::Scene& scene);
/// What makes the buttons of a scene click.
void AddButtonSounds(Engine::Scene& scene);

} // namespace Shardvane::Content
