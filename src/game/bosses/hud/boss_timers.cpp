/*
 * Runs the countdown to a boss's entrance and the title above it. BEGIN_CREATE_BOSS resets both;
 * when the count runs out it emits END_BOSS_TIMER, on which the title changes to "go" and later
 * hides. Both listen from creation to destruction, not just while enabled, and keep their progress
 * in fields, so a routine cut short can be started again.
 */
#include "game/bosses/hud/boss_timers.h"

#include "game/data/game_event_type.h"

namespace Shardvane::Scenes::GameScene::Boss {

void BossSecondsTimerComponent::OnCreate() {
    _text = Owner().Get<Label>();
    EventManager::StartListening(GameEventType::BEGIN_CREATE_BOSS, *this, &BossSecondsTimerComponent::OnBegin);
    Owner().SetActive(false);
}

// Its routine ends whenever another screen hides the battle screen: the count goes on, or its end hides it.
void BossSecondsTimerComponent::OnEnable() {
    if (!_countdown.IsRunning()) _countdown = StartRoutine(Countdown());
}

void BossSecondsTimerComponent::OnDestroy() {
    EventManager::StopListening(GameEventType::BEGIN_CREATE_BOSS, *this, &BossSecondsTimerComponent::OnBegin);
}

void BossSecondsTimerComponent::OnBegin(int milliseconds) {
    constexpr float kMillisecondsPerSecond = 1000;
    // A level begun again begins its count again.
    _countdown.Stop();
    _seconds = static_cast<float>(milliseconds) / kMillisecondsPerSecond;
    Owner().SetActive(true);
    // SetActive may already have started the count through OnEnable, and a second routine would
    // take time off twice. If the object is not live yet, OnEnable starts it later.
    if (IsLive() && !_countdown.IsRunning()) _countdown = StartRoutine(Countdown());
}

Routine BossSecondsTimerComponent::Countdown() {
    while (_seconds > 0) {
        _seconds -= kStep;
        // A step past zero is pulled back to zero, which ends the loop: 0.004 less 0.01 is -0.006,
        // so 0 is stored and the end is announced, one step before the object hides.
        if (_seconds < 0) {
            _seconds = 0;
            EventManager::EmitEvent(GameEventType::END_BOSS_TIMER);
        } else if (_text) {
            _text->text = Strings::T("ui.battle.boss.timer").Format(fmt::format("{:.2f}", _seconds));
        }
        co_await Seconds(kStep);
    }
    Owner().SetActive(false);
}

void BossTimerComponent::OnCreate() {
    EventManager::StartListening(GameEventType::BEGIN_CREATE_BOSS, *this, &BossTimerComponent::OnBegin);
    EventManager::StartListening(GameEventType::END_BOSS_TIMER, *this, &BossTimerComponent::OnEnd);
}

void BossTimerComponent::OnEnable() {
    if (_isGoing) _go = StartRoutine(Go());
}

void BossTimerComponent::OnDestroy() {
    EventManager::StopListening(GameEventType::BEGIN_CREATE_BOSS, *this, &BossTimerComponent::OnBegin);
    EventManager::StopListening(GameEventType::END_BOSS_TIMER, *this, &BossTimerComponent::OnEnd);
}

void BossTimerComponent::OnBegin() {
    // A "go" still showing would otherwise hide the new title when its two seconds are over.
    _go.Stop();
    _isGoing = false;
    if (!_text) return;
    _text->Owner().SetActive(true);
    _text->text = Strings::T("ui.battle.boss.the_boss").ToString();
}

void BossTimerComponent::OnEnd() { _go = StartRoutine(Go()); }

Routine BossTimerComponent::Go() {
    constexpr float kShown = 2;
    if (!_text) co_return;
    _isGoing = true;
    _text->text = Strings::T("ui.battle.boss.gogogo").ToString();
    co_await Seconds(kShown);
    _isGoing = false;
    _text->Owner().SetActive(false);
}

} // namespace Shardvane::Scenes::GameScene::Boss
