#pragma once

#include "game/crystals/motion/crystal_velocity_changer.h"
#include "game/data/enum_table.h"

namespace Shardvane::Scenes::GameScene::Crystals {

enum class SpawnPosition { TOP, LEFT, RIGHT };

/// One way into the field for a root crystal.
class Spawner : public Component {
public:
    /// Places the crystal, activates it and sets it moving.
    virtual void Spawn(Object& go) = 0;

    /// Gives the crystal the gravity of the present level.
    static void SetGravityStatic(Object& go);

protected:
    /// The launch: a little hop straight up.
    static void SetVelocity(Object& go);
    /// Brings the crystal in at the wall, from where it glides halfway to the middle and is launched. The glide is the
    /// crystal's own, so any number may be under way, and each ends with its crystal.
    static void SlideIn(Object& go, float wallX);

private:
    static Routine Animation(Handle<CrystalVelocityChanger> changer, Vec2 destination);
};

class TopSpawner final : public Spawner {
public:
    void Spawn(Object& go) override;
};

class LeftSpawner final : public Spawner {
public:
    void Spawn(Object& go) override;
};

class RightSpawner final : public Spawner {
public:
    void Spawn(Object& go) override;
};

/// Shares its object with the three spawners. A crystal that escapes through a wall comes back where it stands.
class SpawnerManager final : public Component, public Singleton<SpawnerManager> {
public:
    /// By one of the three ways, at random.
    static void Spawn(Object& go);

private:
    void OnCreate() override;

    EnumTable<SpawnPosition, Handle<Spawner>> _spawners{};
};

} // namespace Shardvane::Scenes::GameScene::Crystals
