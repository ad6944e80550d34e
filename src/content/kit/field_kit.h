#pragma once

#include "engine/core/resources.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/game.h"

#include <initializer_list>
#include <string_view>

/// The vocabulary of the things on the playfield.
namespace Shardvane::Content {

/// What lies over what within the default sorting layer.
namespace Depth {
inline constexpr int kFloor = -20;
inline constexpr int kProjectile = -10;
inline constexpr int kCoin = 20;
inline constexpr int kSupportShip = 30;
inline constexpr int kShip = 40;
} // namespace Depth

/// The sprite at Image/`path`.
Sprite Art(std::string_view path);

struct Look {
    /// Below Image/.
    std::string_view art;
    float scale = 1;
    Vec2 at{0};
    int order = 0;
    Color color;
    bool additive = false;
};

/// A picture on a child object of its own, so that it is sized and animated without its parent's colliders.
SpriteRenderer& AddLook(Object& parent, const Look& look);

// Bursts to build effects from. `reach` is roughly how far they go.
ParticleSettings Flash(Color color, float size, float seconds = 0.25f);
ParticleSettings Shockwave(Color color, float reach, float seconds = 0.35f);
ParticleSettings Sparks(Color color, int count, float reach);
ParticleSettings Smoke(int count, float reach);
/// Crosses drawn in from a ring of that radius for two seconds, as hit points come back; it waits to be played.
ParticleSettings Mending(Color color, float reach);

/// Files a template that plays these once and then destroys itself. The first must be the one that lasts longest.
Template AddEffect(std::string_view path, std::initializer_list<ParticleSettings> layers);

} // namespace Shardvane::Content
