#pragma once

#include "game/battle/field/particles_manager.h"
#include "game/bosses/actions/base_component.h"

/// The steps of a boss's death, in the order that its tail runs them.
namespace Shardvane::Scenes::GameScene::Boss::Components {

/// Scatters 15 to 18 coins.
class CreateCoins final : public BossAction {
public:
    using BaseComponent::BaseComponent;

private:
    Result Tick() override;
};

/// Explosions round the boss, and the death of every stone and satellite on the field.
class DestroyExplodeComponent final : public BossAction {
public:
    DestroyExplodeComponent(BaseBossBehaviour& root, TypeCrystalExplode explodeType, int count)
        : BaseComponent(root), _explodeType(explodeType), _count(count) {}

private:
    Result Tick() override;

    TypeCrystalExplode _explodeType;
    int _count;
};

/// The boss's death sound; shots pass where it was, and its body is gone.
class HideBossBodyComponent final : public BossAction {
public:
    using BaseComponent::BaseComponent;

private:
    Result Tick() override;
};

/// Waits until the ship has gathered every coin.
class MagnetBossComponent final : public BossAction {
public:
    using BaseComponent::BaseComponent;

private:
    Result Tick() override;
};

/// Waits until the ship has flown off, then sets "IS_FLIED".
class PlayerFlyBossComponent final : public BossAction {
public:
    using BaseComponent::BaseComponent;

private:
    Result Tick() override;
};

/// Swells to three times its size before it bursts.
class DestroyToScale final : public BossAction {
public:
    using BaseComponent::BaseComponent;

private:
    /// Per frame.
    static constexpr Vec3 v3Grown{0.004f};

    Result Tick() override;
};

/// Falls apart into pieces that fly off, and ends in a salute.
class DisappearingPieceComponent final : public BossAction {
public:
    static constexpr std::string_view prefPieceBoss = "Prefabs/PieceBoss";
    static constexpr std::string_view prefDestroySalute = "Prefabs/Particles/DestroySalute";
    /// Scale lost per frame.
    static constexpr float GROW_SPEED = 0.002f;

    explicit DisappearingPieceComponent(BaseBossBehaviour& root);

private:
    Result Tick() override;

    Template _piece;
    Template _salute;
};

} // namespace Shardvane::Scenes::GameScene::Boss::Components
