/*
 * Steps of a boss's behaviour tree that bring it into the battle. Constructors already move or
 * shrink the boss and fill the blackboard, so those effects come when the tree is built, before
 * the first tick. `Tick` then does the work, returning `Running` while an entrance goes on and
 * `Success` when it is over. Objects that outlast a tick are kept in members or on the blackboard.
 */
#include "game/bosses/actions/appearance_actions.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "game/bosses/boss_has_hit_component.h"
#include "game/bosses/bosses.h"
#include "game/bosses/pieces.h"
#include "game/crystals/behaviours/tesla_behaviours.h"
#include "game/data/contacts.h"

namespace Shardvane::Scenes::GameScene::Boss::Components {

Result InitializeComponent::Tick() {
    Root().Add<TeslaOBehaviourComponent>();
    Root().Add<TeslaGBehaviourComponent>();
    return Result::Success;
}

DamageComponent::DamageComponent(BaseBossBehaviour& root) : BaseComponent(root) {
    constexpr int kDefaultHp = 15;
    // Put on the board at construction, so the hit points are there before `Tick` adds the
    // component that deals with hits.
    BlackboardEnsureKey(HP, kDefaultHp);
}

Result DamageComponent::Tick() {
    Root().Add<BossHasHitComponent>();
    Transform().layer = Layers::kEnemy;
    return Result::Success;
}

AppearComponent::AppearComponent(BaseBossBehaviour& root, Vec3 start, Vec3 target)
    : BaseComponent(root), TARGET_MOVE(target) {
    Transform().SetPosition(start);
}

// With the default ends, from (-4, 4) to the origin, the way is about 5.7 units and so takes about
// 5.7 seconds.
Result AppearComponent::Tick() { return Done(ApproachTarget(Transform(), TARGET_MOVE, Time::Delta())); }

AppearCollapseComponent::AppearCollapseComponent(BaseBossBehaviour& root) : BaseComponent(root) {
    Transform().SetPosition({0, 1, 0});
    Transform().SetScale(0);
}

Result AppearCollapseComponent::Tick() {
    // True only until time is first taken off the timer below, which makes the particles appear at
    // the start of the wait.
    if (_timer == kDuration) Instantiate(Template::Require(prefCollapseParticles), Transform().Position());
    if (_timer > 0) {
        _timer -= Time::Delta();
        return Result::Running;
    }
    Transform().SetScale(1);
    return Result::Success;
}

AppearFromPieceComponent::AppearFromPieceComponent(BaseBossBehaviour& root) : BaseComponent(root) {
    Transform().SetPosition(v3Appear);
    Transform().SetScale(0);
    Object& funnel = Instantiate(Template::Require(prefCollapseFunnel), Transform().Position(), &Transform());
    collapseParticles = funnel.GetInChildren<ParticleSystem>();
}

Result AppearFromPieceComponent::Tick() {
    Object& boss = Transform();
    if (boss.local.scale.x < 1) {
        // A fixed step per tick, not per second: from 0 to 1 takes about 500 ticks, or some eight
        // seconds at 60 frames a second, with one piece launched in each.
        boss.local.scale += Vec3(GROW_SPEED);
        RandomPiece();
        return Result::Running;
    }
    // Repeated adding may end slightly off 1, so the final scale is set exactly.
    boss.SetScale(1);
    // Ends the loop without destroying the funnel, letting particles already in the air finish.
    if (collapseParticles) collapseParticles->SetLooping(false);
    return Result::Success;
}

void AppearFromPieceComponent::RandomPiece() {
    constexpr float kReach = 10;
    constexpr float kNearest = 4;
    const Vec3 boss = Transform().Position();
    Vec3 from;
    // Draws again while the point is too near. With the boss at (0, 1), the forbidden circle
    // covers about 50 of the square's 400 square units, so roughly seven draws in eight pass at
    // once.
    do from = {Random::Float(-kReach, kReach), Random::Float(-kReach, kReach), 0};
    while (glm::distance(from, boss) < kNearest);
    Instantiate(Template::Require(prefPieceBoss), from).Add<OnMoveTargetAndDestroy>().SetTarget(boss);
}

AppearOutPortalComponent::AppearOutPortalComponent(BaseBossBehaviour& root) : BaseComponent(root) {
    Transform().SetScale(0);
    BlackboardEnsureKey(PARTICLES_GO, Template::Require(prefPortal));
    BlackboardEnsureKey(PARTICLES_GO_EXPL, Template::Require(prefSalute));
}

Result AppearOutPortalComponent::Tick() {
    constexpr float kGrowth = 0.25f; // a second
    Object& boss = Transform();
    // The exact zero set by the constructor marks the first tick; the growth below ends that
    // state.
    if (boss.local.scale.x == 0) {
        // The template makes way for the portal that it has made.
        const Template portal = Board().Get<Template>(PARTICLES_GO);
        // From here the key holds an object handle where it held a template, so a reader must ask
        // for the type that fits the moment.
        Board().Set(PARTICLES_GO, Handle<Object>(Instantiate(portal, boss.Position(), &boss)));
    } else if (boss.local.scale.x >= 1) {
        boss.SetScale(1);
        if (const auto portal = Board().Get<Handle<Object>>(PARTICLES_GO)) portal->Destroy();
        Instantiate(Board().Get<Template>(PARTICLES_GO_EXPL), boss.Position());
        return Result::Success;
    }
    // The check against 1 comes on the following tick, which also trims any overshoot: a scale of
    // 1.003 becomes 1.
    boss.local.scale += Vec3(kGrowth * Time::Delta());
    return Result::Running;
}

template <std::size_t Count>
SatelliteComponent<Count>::SatelliteComponent(BaseBossBehaviour& root)
    : BaseComponent(root), _satellite(Template::Require(prefSatellite)) {}

template <std::size_t Count>
Result SatelliteComponent<Count>::Tick() {
    // Four long like `kFour`, so that one reference can bind to either. The two unfilled places
    // are never read, as the loop ends at `Count`.
    static constexpr std::array<Vec3, 4> kTwo{{{0, 1, 0}, {0, -1, 0}}};
    static constexpr std::array<Vec3, 4> kFour{{{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}}};
    const auto& places = Count == 2 ? kTwo : kFour;
    Object& boss = Transform();
    for (std::size_t index = 0; index < Count; ++index) {
        Object& satellite = Instantiate(_satellite, boss.Position() + places[index], &boss);
        Board().Set(SATELLITES[index], Handle<Bosses::BossSatellite>(satellite.Require<Bosses::BossSatellite>()));
    }
    return Result::Success;
}

// The template's bodies live in this source file, so each size in use must be instantiated here;
// another size without its own line would fail to link.
template class SatelliteComponent<2>;
template class SatelliteComponent<4>;

ShieldComponent::ShieldComponent(BaseBossBehaviour& root)
    : BaseComponent(root), _prefab(Template::Require(prefBoobleShield)) {}

Engine::Trees::NodePtr ShieldComponent::DestroyAction() {
    // `self` keeps this component alive for as long as the node exists. The bubble is looked up
    // when the node runs, so running it before `Tick` has made one does nothing.
    return Engine::Trees::Action([self = shared_from_this(), this] {
        if (_bubble) _bubble->Destroy();
    });
}

Result ShieldComponent::Tick() {
    Object& bubble = Instantiate(_prefab, Transform().Position(), &Transform());
    bubble.local.scale = scaleForBoss;
    if (!bubble.Children().empty()) bubble.Children().front()->local.scale = scaleForBoss;
    bubble.tag = TAG_STONE;
    bubble.layer = Layers::kEnemy;
    // Kinematic, so hits do not push the bubble off the boss.
    bubble.Add<RigidBody>().SetType(BodyType::Kinematic);
    bubble.Add<CircleCollider>(rds, true);
    _bubble = bubble;
    return Result::Success;
}

} // namespace Shardvane::Scenes::GameScene::Boss::Components
