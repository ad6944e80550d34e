#pragma once

#include "engine/core/resources.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/rigid_body.h"
#include "game/data/base_game_object.h"
#include "game/data/vocabulary.h"

namespace Shardvane {

/// Jumps out of a dying crystal, rolls, blinks and vanishes, unless the ship gathers it first.
class Coin final : public BaseGameObject {
public:
    static constexpr Color AFullColor{1, 1, 1, 1};
    static constexpr Color AHalfColor{1, 1, 1, 0.5f};

    Handle<SpriteRenderer> sr;
    Handle<RigidBody> rb;
    Template prefCoinDestrParticles;
    Template prefCoinTextEffect;
    TypeCoin typeCoin = TypeCoin::COIN;

    std::uint64_t Price() const;
    /// Pays its price, once.
    void Earn();
    /// Draws it to the ship until it is within `distance`; at a `speed` of 32 that takes one physics step.
    void Magnet(float speed, float distance) { StartUntilDisposed(FollowShip(speed, distance)); }

    BaseGameObjectCollection& Storage() const override;
    void Stop() override;
    void Continue() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnCollisionEnter(Collider& other) override;

    Routine Live();
    Routine FollowShip(float speed, float distance);

    bool _running = true;
    bool _earned = false;
};

} // namespace Shardvane
