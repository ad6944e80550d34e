#pragma once

#include "engine/core/resources.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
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

/// What lies over what within the gameplay sorting layer, where the crystals and bosses are drawn, and the pieces of
/// the battle screen that stand on the field with them.
namespace FieldDepth {
/// The bonuses' rings and the hint beside them: over every gem and boss, under every number.
inline constexpr int kChips = 16;
/// The hit points written on crystals, stones and bosses, which stay readable over everything on the field.
inline constexpr int kNumbers = 18;
/// The backing of the bar at the top of the screen: the field passes under it, numbers and all.
inline constexpr int kTopBand = 20;
/// The marker of a crystal still above the screen, which shows on the bar's backing.
inline constexpr int kCursor = 22;
} // namespace FieldDepth

/// What a hit-point number is drawn on, so that two of them side by side never read as one.
void SetNumberLook(WorldText& number);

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
