/*
 * Moves the loose pieces of a boss and gives a boss hit points back over time. A piece is given a
 * target once and then moves, shrinks and removes itself frame by frame. For the healing, the tree
 * action only attaches a worker to the boss's object; the worker waits for the end of the entrance
 * and then heals through BossHasHitComponent.
 */
#include "game/bosses/pieces.h"

#include "framework/ui/game_scene_event_type.h"
#include "game/bosses/boss_has_hit_component.h"
#include "game/data/game_event_type.h"

namespace Shardvane::Scenes::GameScene::Boss::Components {

void OnMoveTargetAndDestroy::SetTarget(Vec3 point) {
    target = point;
    speedMove = glm::distance(Owner().Position(), point);
}

void OnMoveTargetAndDestroy::OnEnable() {
    ListenWhileEnabled(GameSceneEventType::BATTLE_CONTINUE, &OnMoveTargetAndDestroy::OnContinue);
}

void OnMoveTargetAndDestroy::OnFrame() {
    Object& piece = Owner();
    const Vec3 offset = target - piece.Position();
    // Compares the squared distance. The scale test is the other way out, and the one that ends a
    // piece whose speed was set to 0 short of its target: from 0.5, at 0.002 a frame, after some
    // 250 frames.
    if (glm::dot(offset, offset) < kAtTarget || piece.local.scale.x < 0) {
        piece.Destroy();
        Disable();
        return;
    }
    piece.SetPosition(MoveTowards(piece.Position(), target, speedMove * Time::Delta()));
    piece.SetScale(piece.local.scale.x - speedScale);
}

RegenHPComponent::RegenHPComponent(BaseBossBehaviour& root, int countRegenHP)
    : BaseComponent(root), _countRegenHP(countRegenHP) {
    constexpr float kDefaultTimer = 5;
    BlackboardEnsureKey(TIMER_REGEN, kDefaultTimer);
}

Result RegenHPComponent::Tick() {
    // Later ticks find the worker there and leave its settings alone.
    if (!Transform().Get<OnRegenHP>()) {
        auto& worker = Transform().Add<OnRegenHP>();
        worker.TimerRegen = Board().Get<float>(TIMER_REGEN);
        worker.CountRegenHP = _countRegenHP;
    }
    return Result::Success;
}

void OnRegenHP::OnEnable() {
    ListenWhileEnabled(GameSceneEventType::BATTLE_STOP, &OnRegenHP::OnStopLevel);
    ListenWhileEnabled(GameEventType::END_CREATE_BOSS, &OnRegenHP::OnEndCreate);
    ListenWhileEnabled(GameEventType::DESTROY_BOSS, &OnRegenHP::OnDestroyBoss);
}

void OnRegenHP::OnStart() {
    if (auto* hit = Owner().Get<BossHasHitComponent>()) _bossHasHitComponent = *hit;
}

void OnRegenHP::OnEndCreate() {
    corotineRegen.Stop();
    corotineRegen = StartRoutine(Regenerate());
}

Routine OnRegenHP::Regenerate() {
    constexpr float kGlow = 2;
    if (!funnerHP) funnerHP = Instantiate(Template::Require(prefFunnerHP), Owner().Position(), &Owner());
    const Handle<ParticleSystem> particles = funnerHP->GetInChildren<ParticleSystem>();
    co_await Seconds(TimerRegen);
    while (isWorkRegen) {
        if (particles) particles->Play();
        co_await Seconds(kGlow);
        // Looked up again because the hit component may have been added after OnStart.
        if (!_bossHasHitComponent) {
            if (auto* hit = Owner().Get<BossHasHitComponent>()) _bossHasHitComponent = *hit;
        }
        if (_bossHasHitComponent) _bossHasHitComponent->AddHP(CountRegenHP);
        // The glow is part of the period: with a TimerRegen of 5 the first healing comes after 5 +
        // 2 s, the next ones every 2 + 3 s. TimerRegen should not be below kGlow.
        co_await Seconds(TimerRegen - kGlow);
    }
}

} // namespace Shardvane::Scenes::GameScene::Boss::Components
