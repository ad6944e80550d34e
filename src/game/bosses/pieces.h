#pragma once

#include "game/bosses/actions/base_component.h"

namespace Shardvane::Scenes::GameScene::Boss::Components {

class BossHasHitComponent;

/// Carries a piece of a boss to its target in about a second while it shrinks, and removes it there. Once the battle
/// goes on after a stop, the piece only shrinks where it is.
class OnMoveTargetAndDestroy final : public ListeningComponent {
public:
    /// Sets the speed too, so that it arrives in a second.
    void SetTarget(Vec3 point);

private:
    void OnEnable() override;
    void OnFrame() override;

    void OnContinue() { speedMove = 0; }

    Vec3 target{0};
    float speedMove = 3;
    /// Scale lost per frame.
    float speedScale = 0.002f;
};

/// Gives the boss back hit points every few seconds, from the end of its entrance to its death.
class RegenHPComponent final : public BossAction {
public:
    static constexpr std::string_view HP = "HP";
    static constexpr std::string_view TIMER_REGEN = "timerRegen";

    RegenHPComponent(BaseBossBehaviour& root, int countRegenHP);

private:
    Result Tick() override;

    const int _countRegenHP;
};

/// The worker of `RegenHPComponent`, on the boss's object.
class OnRegenHP final : public ListeningComponent {
public:
    static constexpr float TIMER_REGEN = 5;
    static constexpr std::string_view prefFunnerHP = "Prefabs/Particles/FunnerHP";

    float TimerRegen = TIMER_REGEN;
    int CountRegenHP = 0;

private:
    void OnEnable() override;
    void OnStart() override;

    void OnStopLevel() { isWorkRegen = !isWorkRegen; }
    /// Heard again, it begins again: one healing at a time, which its death ends.
    void OnEndCreate();
    void OnDestroyBoss() { corotineRegen.Stop(); }
    Routine Regenerate();

    Handle<BossHasHitComponent> _bossHasHitComponent;
    Handle<Object> funnerHP;
    RoutineHandle corotineRegen;
    bool isWorkRegen = true;
};

} // namespace Shardvane::Scenes::GameScene::Boss::Components
