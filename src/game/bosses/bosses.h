#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "game/bosses/base_boss_behaviour.h"

namespace Shardvane::Scenes::GameScene::Boss::Components {
class MovePressComponent;
}

/// The seven bosses and the satellite. Each differs from the others only in the blackboard that it starts from and in
/// its tree.
namespace Shardvane::Scenes::GameScene::Bosses {

/// Enters from the upper left, spins, throws stones of 2 % of its hit points, wanders.
class Boss1 final : public BaseBossBehaviour {
public:
    static constexpr std::string_view SPEED_BOSS = "speedBoss";

private:
    void ConfigureBlackboard() override;
    NodePtr Build() override;
};

/// Collapses into view, then teleports and throws pairs of stones of 1 % of its hit points.
class Boss2 final : public BaseBossBehaviour {
public:
    static constexpr std::string_view BODY_IMG = "bodyImg";

    /// The body's picture, set in the template; the teleport clears its tint.
    Handle<SpriteRenderer> sr;

private:
    void ConfigureBlackboard() override;
    NodePtr Build() override;
};

/// Grows out of a portal with two satellites, bounces in diagonal legs, throws a heavy stone now and then.
class Boss3 final : public BaseBossBehaviour {
public:
    static constexpr std::string_view SPEED_BOSS = "speedBoss";
    static constexpr std::string_view CREATE_STONE = "createStone";
    static constexpr std::string_view COUNT_SATELLITE = "countSatellite";
    static constexpr std::string_view SATELLITE0 = "satellite0";
    static constexpr std::string_view SATELLITE1 = "satellite1";

private:
    void OnEnable() override;
    void ConfigureBlackboard() override;
    void UpdateBlackboards() override;
    NodePtr Build() override;
    void OnSatelliteDestroyed();
};

/// Grows from flying pieces, wanders throwing one-hit stones, swells before it bursts.
class Boss4 final : public BaseBossBehaviour {
public:
    static constexpr std::string_view SPEED_BOSS = "speedBoss";

private:
    void ConfigureBlackboard() override;
    NodePtr Build() override;
};

/// Grows from flying pieces, wanders fast throwing pairs of one-hit stones, falls apart into pieces.
class Boss5 final : public BaseBossBehaviour {
public:
    static constexpr std::string_view SPEED_BOSS = "speedBoss";

private:
    void ConfigureBlackboard() override;
    NodePtr Build() override;
};

/// Collapses into view with four satellites behind a bubble; once they are gone it drops the bubble, becomes hittable
/// and speeds up.
class Boss6 final : public BaseBossBehaviour {
public:
    static constexpr std::string_view SPEED_BOSS = "speedBoss";
    static constexpr std::string_view COUNT_SATELLITE = "countSatellite";
    static constexpr std::string_view SATELLITE0 = "satellite0";
    static constexpr std::string_view SATELLITE1 = "satellite1";
    static constexpr std::string_view SATELLITE2 = "satellite2";
    static constexpr std::string_view SATELLITE3 = "satellite3";

private:
    void OnEnable() override;
    void ConfigureBlackboard() override;
    NodePtr Build() override;
    void OnSatelliteDestroyed();
};

/// Drops in from above and comes down toward the ship in a zig-zag; climbs back when the battle resumes, and when it
/// has pressed down to the ship.
class Boss7 final : public BaseBossBehaviour {
public:
    static constexpr Vec3 START_POSITION{0, 7, 0};
    static constexpr Vec3 FIRST_TIME_APPEARED{0, 4, 0};
    static constexpr float DEFAULT_SPEED = 2;
    static constexpr std::string_view SPEED_BOSS = "speedBoss";
    /// Its centre comes no lower than the ship's.
    static constexpr float LOWEST_Y = -3.8f;

    Vec3 GetComeBackPosition() const { return Owner().Position() + Vec3(0, 3, 0); }

private:
    void OnEnable() override;
    void ConfigureBlackboard() override;
    NodePtr Build() override;
    void ComeBackAfterRecoverPlayer();

    std::shared_ptr<Boss::Components::MovePressComponent> _movePressComponent;
};

/// A half-size mini-boss that circles its boss and throws one-hit stones. The first to die takes the others along.
class BossSatellite final : public BaseBossBehaviour {
public:
    BaseGameObjectCollection& Storage() const override;
    /// Unlike a boss, it is given its death when it runs into the ship; but the battle is lost by then, so it takes
    /// none, and circles on with all its hit points if the player goes on.
    void OnRammedShip() override { Die(); }

private:
    bool EndsTheLevel() const override { return false; }
    void OnStart() override;
    void ConfigureBlackboard() override;
    NodePtr Build() override;
};

} // namespace Shardvane::Scenes::GameScene::Bosses
