#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Playtest {

enum class ThingKind { crystal, stone, boss, boss_satellite, coin, bonus };

/// Something alive on the field, in world units and seconds of game time.
struct Thing {
    ThingKind kind = ThingKind::crystal;
    /// Its object's, unique while the game runs.
    int id = 0;
    /// Of its main part, without the namespace.
    std::string className;
    Engine::Vec2 position;
    Engine::Vec2 velocity;
    /// Of its bounds, however it is shaped.
    float radius = 0;
    /// What pulls it down, with its own share of the world's gravity; 0 while it floats or slides in.
    float gravity = 0;
    std::optional<int> hp;
};

struct Ship {
    Engine::Vec2 position;
    /// Of the area in which an enemy kills it, far smaller than its wings.
    float radius = 0;
    /// Units a second of game time at which it follows the finger.
    float speed = 0;
};

/// Where crystals turn back, in world units: the inner faces of the walls and of the floor, and the bottom of the band
/// above the screen, below which a shot can reach a crystal.
struct Arena {
    float left = 0;
    float right = 0;
    float floor = 0;
    float top = 0;
};

/// The battle being played, read from the game's own tallies and collections of battle objects.
struct Field {
    /// Looks at the running game and changes nothing in it. Before the game has booted, all is empty.
    static Field Read();

    /// `NEW`, `WIN` or `DEFEAT`.
    std::string status;
    std::uint64_t coins = 0;
    std::uint64_t earned = 0;
    int leftHp = 0;
    int totalHp = 0;
    /// Of the level's crystals that have not been spawned or released yet.
    int waitingHp = 0;
    /// Null while it is dead or not built.
    std::optional<Ship> ship;
    /// Null outside the battle's scene.
    std::optional<Arena> arena;
    /// Crystals first, then coins, then bonuses, each in the order in which they joined the battle.
    std::vector<Thing> things;
    /// In flight.
    std::size_t projectiles = 0;
    /// The upward speed, give or take a little, that the floor gives a crystal on this level.
    float bounce = 0;
    /// Of game time, that the last frame took.
    float frameSeconds = 0;
};

} // namespace Playtest
