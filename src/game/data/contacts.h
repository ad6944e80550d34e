#pragma once

#include "engine/physics/collider.h"
#include "game/game.h"

#include <string_view>

namespace Shardvane {

/// What the things on the field take each other for when they touch.
struct Tags {
    /// Crystals and boss stones: whatever bounces off the walls and the floor.
    static constexpr std::string_view STONE = "TAG_STONE";
    /// Enemies that do not bounce: satellites and bosses.
    static constexpr std::string_view CRYSTAL_BASE = "CRYSTAL_BASE";
    static constexpr std::string_view BULLET = "BULLET";
    static constexpr std::string_view PLAYER = "PLAYER";
    static constexpr std::string_view FLOOR = "FLOOR";
    static constexpr std::string_view WALL_LEFT = "WALL_LEFT";
    static constexpr std::string_view WALL_RIGHT = "WALL_RIGHT";
    static constexpr std::string_view TOP_COLLIDER = "TOP_COLLIDER";

    static bool IsEnemy(const Collider& other) { return other.Tag() == STONE || other.Tag() == CRYSTAL_BASE; }
    static bool IsWall(const Collider& other) { return other.Tag() == WALL_LEFT || other.Tag() == WALL_RIGHT; }
    static bool IsWallOrFloor(const Collider& other) { return IsWall(other) || other.Tag() == FLOOR; }
};

/// The rows of the physics layer table, which the arena declares.
struct Layers {
    /// The walls and both floors.
    static constexpr int kArena = 8;
    static constexpr int kTopEdge = 9;
    /// A ship's whole width, which gathers coins and bonuses.
    static constexpr int kShip = 10;
    /// The much smaller part of it that enemies can hit.
    static constexpr int kHitArea = 11;
    /// Crystals, stones, satellites and bosses.
    static constexpr int kEnemy = 12;
    /// Shots, and the lightning.
    static constexpr int kProjectile = 13;
    static constexpr int kCoin = 14;
    static constexpr int kBonus = 15;
};

} // namespace Shardvane
