/*
 * Takes the explosion template of one colour from the particles manager, which must exist by then,
 * and leaves an instance where the holder is.
 */
#include "game/crystals/crystal_particles_data.h"

#include "game/battle/field/particles_manager.h"

namespace Shardvane::Scenes::GameScene::Crystals {

Object& CrystalParticlesData::RedExplode() const { return Explode(ParticlesManager::Instance()->Red()); }
Object& CrystalParticlesData::GreenExplode() const { return Explode(ParticlesManager::Instance()->Green()); }
Object& CrystalParticlesData::BlueExplode() const { return Explode(ParticlesManager::Instance()->Blue()); }

} // namespace Shardvane::Scenes::GameScene::Crystals
