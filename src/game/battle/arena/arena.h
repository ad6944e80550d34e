#pragma once

#include "engine/core/resources.h"
#include "game/game.h"

/// The edges of the playfield. They make crystals and stones bounce, and others take their bearings from them.
namespace Shardvane::Scenes::GameScene {

class Floor final : public Component, public Singleton<Floor> {
public:
    Template dustParticles;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionStay(Collider& other) override;
};

/// A net below the floor: a crystal that has fallen through comes back from the top.
class FloorDouble final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

class Wall : public Component {
public:
    /// Of its inner face.
    float BorderX() const { return Owner().Position().x; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionStay(Collider& other) override;
};

class WallLeft final : public Wall, public Singleton<WallLeft> {
    void OnCreate() override { BecomeInstance(); }
};

class WallRight final : public Wall, public Singleton<WallRight> {
    void OnCreate() override { BecomeInstance(); }
};

/// The point above the screen where crystals come from and the winning ship flies to.
class Top final : public Component, public Singleton<Top> {
    void OnCreate() override { BecomeInstance(); }
};

} // namespace Shardvane::Scenes::GameScene
