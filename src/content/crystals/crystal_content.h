#pragma once

#include "engine/core/stage.h"
#include "game/crystals/crystal_particles_data.h"

namespace Shardvane::Content {

/// Files the crystals' templates, halos and effects, and the `CrystalsData` asset.
void AddCrystalContent();

/// Gives the battle's scene its generator and its spawners.
void AddCrystalGenerator(Scene& scene);

/// Gives a crystal, a stone or a boss its particle holder, with all six effects idle. `radius` is the owner's at
/// scale 1.
CrystalParticlesData& AddCrystalParticles(Object& owner, float radius = 0.5f);

} // namespace Shardvane::Content
