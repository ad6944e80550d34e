#pragma once

#include "engine/animation/state_animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/game.h"

#include <vector>

namespace Shardvane::PlayerComponents {

/// The parts of a ship's body, and what has become of it. Each level, and each continue, brings a new body.
class PlayerBodyData final : public Component {
public:
    /// Leans into a move with "moveL" and "moveR".
    Handle<StateAnimator> animatorTrack;
    /// Plays "Move".
    Handle<StateAnimator> animatorBody;
    Handle<Object> gunContainer;
    std::vector<Handle<SpriteRenderer>> sprites;
    /// What flies apart at its death.
    std::vector<Handle<Object>> destroyable;
    /// The thruster of the win flight.
    Handle<ParticleSystem> firePS;

    bool died = false;
    bool flying = false;
    /// The win flight is over.
    bool flied = false;
};

} // namespace Shardvane::PlayerComponents
