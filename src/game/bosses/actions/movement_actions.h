#pragma once

#include "game/bosses/actions/base_component.h"

/// How a boss moves, turns and teleports while it fights, and two actions that no boss uses.
namespace Shardvane::Scenes::GameScene::Boss::Components {

/// The share of the walls' x that a band of movement reaches.
struct Band {
    float minX;
    float maxX;

    static Band OfWalls(float coefficient);
};

/// One leg of wandering to a random place in the upper field, at "speedBoss".
class MoveRandomComponent final : public BossAction {
public:
    static constexpr float MIN_Y = -1;
    static constexpr float MAX_Y = 2;
    static constexpr std::string_view SPEED_BOSS = "speedBoss";

    MoveRandomComponent(BaseBossBehaviour& root, float borderXCoeff);

private:
    Result Tick() override;
    void DrawTarget();

    Vec3 targetMove{0};
    float _borderXCoeff;
};

/// Bounces from side to side on diagonal legs, up and down between -0.5 and 4. It never ends by itself.
class MoveSpringComponent final : public BossAction {
public:
    static constexpr float OFFSET_Y = 1.5f;
    static constexpr std::string_view MOVE_TOP = "moveTop";

    MoveSpringComponent(BaseBossBehaviour& root, float borderXCoeff)
        : BaseComponent(root), _borderXCoeff(borderXCoeff) {}

private:
    Result Tick() override;

    Vec3 targetMove{0};
    float _borderXCoeff;
};

/// Crosses the field from side to side, a little lower each time. It never ends by itself.
class MovePressComponent final : public BossAction {
public:
    static constexpr std::string_view SPEED_BOSS = "speedBoss";
    static constexpr float OFFSET_Y = 0.3f;

    /// Below `lowestY` a crossing climbs back to `firstTarget`'s height.
    MovePressComponent(BaseBossBehaviour& root, Vec3 firstTarget, float lowestY);

    void SetNewTargetMove(Vec3 target) { targetMove = target; }

private:
    Result Tick() override;

    Vec3 targetMove;
    float _topY;
    float _lowestY;
};

/// Turns five degrees a frame, up to half a turn, and snaps back.
class RotateSelfComponent final : public BossAction {
public:
    using BaseComponent::BaseComponent;

private:
    Result Tick() override;

    const float _speedRotate = 5;
};

/// Circles the boss's parent clockwise. It never ends by itself.
class RotateAroundComponent final : public BossAction {
public:
    using BaseComponent::BaseComponent;

    /// Degrees a second.
    const float Speed = 30;

private:
    Result Tick() override;
};

/// Shrinks away, waits unseen at a new place, and grows there: about four seconds.
class TeleportComponent final : public BossAction {
public:
    static constexpr float MIN_Y = -1;
    static constexpr float MAX_Y = 2;
    static constexpr std::string_view BODY_IMG = "bodyImg";
    static constexpr float DEFAULT_HIDE_TIME = 1;
    static constexpr float DEFAULT_APPEAR_TIME = 1;
    static constexpr float DEFAULT_DELAY_TIME = 2;

    explicit TeleportComponent(BaseBossBehaviour& root);

private:
    Result Tick() override;
    void Reset();

    Vec3 v3{0};
    float tHide = DEFAULT_HIDE_TIME;
    float tAppear = DEFAULT_APPEAR_TIME;
    float tDelay = DEFAULT_DELAY_TIME;
};

/// Counts "timer" down to nothing.
class AwaitComponent final : public BossAction {
public:
    static constexpr std::string_view TIMER = "timer";

    using BaseComponent::BaseComponent;

private:
    Result Tick() override;
};

/// Notes where the boss is, and how far from the middle.
class PlayerPositionComponent final : public BossAction {
public:
    static constexpr std::string_view PLAYER_POSITION = "player-position";
    static constexpr std::string_view PLAYER_DISTANCE = "player-distance";

    using BaseComponent::BaseComponent;

private:
    Result Tick() override;
};

} // namespace Shardvane::Scenes::GameScene::Boss::Components
