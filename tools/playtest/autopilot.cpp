#include "playtest/autopilot.h"

#include "game/data/constants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Playtest {

using Engine::Vec2;
using Shardvane::Scenes::Loading::Constants;

namespace {

/// Of the screen's height, from its top.
constexpr float kFingerHeight = 0.88f;

/// How much less than its usual upward speed the floor may give a crystal.
constexpr float kBounceSpread = 0.6f;

constexpr float kTick = 0.02f;
constexpr int kTicks = static_cast<int>(Autopilot::kHorizon / kTick);
constexpr float kCandidateSpacing = 0.05f;
/// Room kept between the ship's hit area and a crystal.
constexpr float kMargin = 0.15f;

// What the choices are worth. A place that a crystal reaches soon is worth less than any other, the sooner the worse;
// one that it reaches later can still be left in time, and only weighs against what the place offers.
constexpr int kSoonTicks = static_cast<int>(0.5f / kTick);
constexpr float kHitPenalty = 1000;
constexpr float kLaterHitPenalty = 2;
constexpr float kTravelCost = 0.02f;
constexpr float kSteadiness = 0.05f;
constexpr float kCoinValue = 2;
constexpr float kCoinReach = 0.35f;
/// A crystal is hit when the ship is within this share of its radius from under it.
constexpr float kAimShare = 0.7f;

/// Where a crystal will be, tick by tick, as gravity, the walls and the floor turn it.
struct Path {
    float radius = 0;
    std::array<Vec2, kTicks> points{};
};

Path Predict(const Thing& crystal, const Arena& arena, float bounce) {
    Path path{.radius = crystal.radius};
    Vec2 position = crystal.position;
    Vec2 velocity = crystal.velocity;
    for (Vec2& point : path.points) {
        velocity.y -= crystal.gravity * kTick;
        position += velocity * kTick;
        if (velocity.x > 0 ? position.x + crystal.radius >= arena.right : position.x - crystal.radius <= arena.left) {
            velocity.x = -velocity.x;
        }
        if (position.y - crystal.radius <= arena.floor && velocity.y < 0) velocity.y = bounce - kBounceSpread;
        point = position;
    }
    return path;
}

/// Where the ship will be after `ticks`, heading for `target` at full speed.
float ShipAt(const Ship& ship, float target, int ticks) {
    const float distance = target - ship.position.x;
    const float travel = ship.speed * kTick * static_cast<float>(ticks);
    return std::abs(distance) <= travel ? target : ship.position.x + std::copysign(travel, distance);
}

/// Ticks until a crystal first touches the ship on its way to `target`, or none.
std::optional<int> FirstHit(const Ship& ship, float target, std::span<const Path> paths) {
    std::optional<int> first;
    for (const Path& path : paths) {
        const float reach = path.radius + ship.radius + kMargin;
        for (int tick = 0; tick < (first ? *first : kTicks); ++tick) {
            const Vec2 offset = path.points[tick] - Vec2(ShipAt(ship, target, tick + 1), ship.position.y);
            if (offset.x * offset.x + offset.y * offset.y < reach * reach) {
                first = tick;
                break;
            }
        }
    }
    return first;
}

/// The lower a crystal, the sooner it comes down on the ship.
float Threat(const Thing& crystal, const Arena& arena) {
    return 1 + 2 * std::clamp((arena.top - crystal.position.y) / (arena.top - arena.floor), 0.0f, 1.0f);
}

/// What the shots from `target` are worth against the crystal that they would hit best.
float AimValue(const Ship& ship, const Arena& arena, float target, std::span<const Thing> crystals,
               std::span<const Path> paths) {
    const float travel = std::abs(target - ship.position.x) / std::max(ship.speed, 1.0f);
    float best = 0;
    for (std::size_t index = 0; index < crystals.size(); ++index) {
        const Thing& crystal = crystals[index];
        if (crystal.position.y + crystal.radius > arena.top) continue; // not yet in reach of a shot
        const float flight = std::max(crystal.position.y - ship.position.y, 0.0f) / Constants::SPEED_BULLET;
        const int tick = std::clamp(static_cast<int>((travel + flight) / kTick), 0, kTicks - 1);
        const float miss = std::abs(paths[index].points[tick].x - target) / (kAimShare * crystal.radius);
        best = std::max(best, Threat(crystal, arena) * std::max(0.0f, 1 - miss));
    }
    return best;
}

float CoinValue(float target, std::span<const Thing> things) {
    float best = 0;
    for (const Thing& coin : things) {
        if (coin.kind != ThingKind::coin) continue;
        best = std::max(best, kCoinValue * std::max(0.0f, 1 - std::abs(coin.position.x - target) / kCoinReach));
    }
    return best;
}

bool IsEnemy(const Thing& thing) { return thing.kind != ThingKind::coin && thing.kind != ThingKind::bonus; }

} // namespace

void Autopilot::Watch(std::vector<Thing>& enemies, float frameSeconds) {
    std::unordered_map<int, Vec2> seen;
    for (Thing& enemy : enemies) {
        const auto before = _seen.find(enemy.id);
        const bool isCarried = enemy.gravity == 0 && enemy.velocity == Vec2();
        if (isCarried && before != _seen.end() && frameSeconds > 0) {
            enemy.velocity = (enemy.position - before->second) / frameSeconds;
        }
        seen.emplace(enemy.id, enemy.position);
    }
    _seen = std::move(seen);
}

std::optional<float> Autopilot::Aim(const Field& field) {
    if (!field.ship || !field.arena || field.status != "NEW") {
        _target.reset();
        _seen.clear();
        return std::nullopt;
    }
    const Ship& ship = *field.ship;
    const Arena& arena = *field.arena;

    std::vector<Thing> enemies;
    std::ranges::copy_if(field.things, std::back_inserter(enemies), IsEnemy);
    Watch(enemies, field.frameSeconds);
    std::vector<Path> paths;
    std::ranges::transform(enemies, std::back_inserter(paths),
                           [&](const Thing& enemy) { return Predict(enemy, arena, field.bounce); });

    float bestTarget = ship.position.x;
    float bestValue = -std::numeric_limits<float>::infinity();
    for (float target = -kReach; target <= kReach + kCandidateSpacing / 2; target += kCandidateSpacing) {
        float value = -kTravelCost * std::abs(target - ship.position.x);
        if (_target && std::abs(target - *_target) < kCandidateSpacing) value += kSteadiness;
        const std::optional<int> hit = FirstHit(ship, target, paths);
        if (hit && *hit < kSoonTicks) {
            value -= kHitPenalty * static_cast<float>(kTicks - *hit);
        } else {
            if (hit) value -= kLaterHitPenalty * static_cast<float>(kTicks - *hit) / (kTicks - kSoonTicks);
            value += AimValue(ship, arena, target, enemies, paths) + CoinValue(target, field.things);
        }
        if (value > bestValue) {
            bestValue = value;
            bestTarget = target;
        }
    }
    _target = bestTarget;
    return bestTarget;
}

Vec2 Autopilot::FingerFor(float target) {
    return Vec2((target + kReach) / (2 * kReach), kFingerHeight) * Engine::kReferenceSize;
}

} // namespace Playtest
