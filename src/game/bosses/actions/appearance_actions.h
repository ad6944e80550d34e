#pragma once

#include "game/bosses/actions/base_component.h"

#include <array>

namespace Shardvane::Scenes::GameScene::Bosses {
class BossSatellite;
}

/// What a boss does once: come into view, become hittable, bring its satellites and its shield.
namespace Shardvane::Scenes::GameScene::Boss::Components {

/// Gives the boss the tesla guns' effects, as every crystal has them.
class InitializeComponent final : public BossAction {
public:
    using BaseComponent::BaseComponent;

private:
    Result Tick() override;
};

/// Gives the boss its hit points: from the next frame on, shots hurt it.
class DamageComponent final : public BossAction {
public:
    static constexpr std::string_view HP = "HP";

    explicit DamageComponent(BaseBossBehaviour& root);

private:
    Result Tick() override;
};

/// Glides in, at one unit a second.
class AppearComponent final : public BossAction {
public:
    /// From the upper left to the middle.
    explicit AppearComponent(BaseBossBehaviour& root) : AppearComponent(root, {-4, 4, 0}, {0, 0, 0}) {}
    AppearComponent(BaseBossBehaviour& root, Vec3 start, Vec3 target);

private:
    Result Tick() override;

    const Vec3 TARGET_MOVE;
};

/// Stays unseen for four seconds while a star collapses where it will be, then shows at full size.
class AppearCollapseComponent final : public BossAction {
public:
    static constexpr std::string_view prefCollapseParticles = "Prefabs/Particles/Collapse";

    explicit AppearCollapseComponent(BaseBossBehaviour& root);

private:
    static constexpr float kDuration = 4;

    Result Tick() override;

    float _timer = kDuration;
};

/// Grows out of pieces that fly into it from all round, under a funnel of light.
class AppearFromPieceComponent final : public BossAction {
public:
    static constexpr std::string_view prefPieceBoss = "Prefabs/PieceBoss";
    static constexpr std::string_view prefCollapseFunnel = "Prefabs/Particles/CollapseFunnel";
    /// Scale gained per frame.
    static constexpr float GROW_SPEED = 0.002f;

    explicit AppearFromPieceComponent(BaseBossBehaviour& root);

private:
    Result Tick() override;
    /// Somewhere at least four units away, flying into the boss.
    void RandomPiece();

    const Vec3 v3Appear{0, 1, 0};
    Handle<ParticleSystem> collapseParticles;
};

/// Grows out of a portal in four seconds, and the portal bursts.
class AppearOutPortalComponent final : public BossAction {
public:
    static constexpr std::string_view PARTICLES_GO = "particlesGO";
    static constexpr std::string_view PARTICLES_GO_EXPL = "particlesGOExpl";
    static constexpr std::string_view prefPortal = "Prefabs/Particles/LineBlue2";
    static constexpr std::string_view prefSalute = "Prefabs/Particles/DestroySalute";

    explicit AppearOutPortalComponent(BaseBossBehaviour& root);

private:
    Result Tick() override;
};

/// Brings satellites that circle the boss, under "satellite0" and on.
template <std::size_t Count>
class SatelliteComponent final : public BossAction {
public:
    static constexpr std::string_view prefSatellite = "Prefabs/Boss/Satellite";
    static constexpr std::array<std::string_view, 4> SATELLITES{"satellite0", "satellite1", "satellite2", "satellite3"};

    explicit SatelliteComponent(BaseBossBehaviour& root);

private:
    Result Tick() override;

    Template _satellite;
};

/// Two satellites, above and below.
using Satellite2Component = SatelliteComponent<2>;
/// Four, above, right, below and left.
using Satellite4Component = SatelliteComponent<4>;

/// A bubble round the boss that takes the shots and kills the ship, as a stone does.
class ShieldComponent final : public BossAction {
public:
    static constexpr std::string_view prefBoobleShield = "Prefabs/Particles/BoobleShield";
    static constexpr std::string_view TAG_STONE = "TAG_STONE";
    static constexpr float rds = 2.5f;

    explicit ShieldComponent(BaseBossBehaviour& root);

    /// A node that bursts the bubble.
    Engine::Trees::NodePtr DestroyAction();

private:
    Result Tick() override;

    const Vec3 scaleForBoss{0.25f, 0.25f, 0.25f};
    Template _prefab;
    Handle<Object> _bubble;
};

} // namespace Shardvane::Scenes::GameScene::Boss::Components
