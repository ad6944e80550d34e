#pragma once

#include "engine/core/resources.h"
#include "engine/graphics/particle_system.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene::Crystals {

/// The effects that a crystal, a stone or a boss carries with it, for its parts to play.
class CrystalParticlesData final : public Component {
public:
    static constexpr bool kCopyable = true;

    Handle<ParticleSystem> AcidPS, FreezingPS, CoinsPS, CrystalsPS, ShieldPS, MagneticPS;
    /// The glitter of a crystal that holds the freezing bonus.
    Handle<ParticleSystem> FrostPS;

    // Each leaves an explosion where the holder is, and returns it.
    Object& RedExplode() const;
    Object& GreenExplode() const;
    Object& BlueExplode() const;

private:
    Object& Explode(Template explosion) const { return Instantiate(explosion, Owner().Position()); }
};

} // namespace Shardvane::Scenes::GameScene::Crystals
