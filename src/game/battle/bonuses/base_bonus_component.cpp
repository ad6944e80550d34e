/*
 * Runs a bonus from request to end. `Run` may first open the guide, `RunWithoutGuide` drops or
 * postpones the run by the state of the battle, and `Start` launches the `Handler` routine, which
 * begins the effect, counts down and ends it. `_owed` holds a postponed run until `Continue`, and
 * `_begun` pairs each beginning with one end.
 */
#include "game/battle/bonuses/base_bonus_component.h"

#include "framework/ui/game_scene_event_type.h"
#include "game/battle/bonuses/bonus_pieces.h"
#include "game/battle/flow/canvas_script.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"

namespace Shardvane::Bonuses {
namespace {

void Show(const Handle<ParticleSystem>& particles, bool shown) {
    if (!particles) return;
    particles->Owner().SetActive(shown);
    if (shown) {
        particles->Play();
    } else {
        particles->Stop();
    }
}

// Any status other than `NEW` counts, so a win and a loss are treated alike.
bool IsBattleDecided() { return BattleProperties::Status() != TypeGameplayStatus::NEW; }

bool IsBattlePaused() { return CanvasScript::Status() == TypeGameStatus::STOPPED; }

} // namespace

void BaseBonusComponent::SetActive(bool state) {
    _isActivated = state;
    if (icon) icon->SetActive(state);
}

void BaseBonusComponent::Run(float time) {
    if (guideComponent && !guideComponent->IsReviewed() && !IsBattleDecided() && !IsBattlePaused()) {
        // The guide pauses the battle, and the battle's going on again begins the run.
        Log::Info("[base-bonus] {} waits for its guide", TypeName());
        // Noted before the guide opens, so that the length is there when `Continue` comes; `Stop`
        // leaves it alone.
        _owed = time;
        guideComponent->Owner().SetActive(true);
        return;
    }
    RunWithoutGuide(time);
}

void BaseBonusComponent::RunWithoutGuide(float time) {
    // Tested before the pause, so that a battle already over leaves no run owed.
    if (IsBattleDecided()) {
        SetActive(false);
        return;
    }
    if (IsBattlePaused()) {
        // There is room for one run only: a second request during the same pause replaces the
        // first.
        _owed = time;
        return;
    }
    Start(time);
}

void BaseBonusComponent::Start(float time) {
    Log::Info("[base-bonus] run: {}", time);
    _running = true;
    _time = time;
    // An effect without a countdown has no time to show.
    if (timerComponent && time > 0) {
        timerComponent->Owner().SetActive(true);
        timerComponent->Run(time);
    }
    _handler = StartRoutine(Handler());
}

void BaseBonusComponent::Dispose() {
    // Unlike `Stop`, this also forgets a postponed run, so a later `Continue` starts nothing.
    _owed.reset();
    Finish();
}

void BaseBonusComponent::Stop() {
    if (iconCircleParticleSystem) iconCircleParticleSystem->Stop();
    // What was owed stays owed: the run begins when the battle goes on.
    Finish();
    _running = false;
}

void BaseBonusComponent::Finish() {
    // The routine goes first, so that no more progress is sent after the end. `EndHandler` does
    // nothing for an effect that has not begun, hence the separate `SetActive`, which also clears
    // an icon that was merely switched on.
    _handler.Stop();
    EndHandler();
    SetActive(false);
}

void BaseBonusComponent::Continue() {
    if (iconCircleParticleSystem) iconCircleParticleSystem->Play();
    _running = true;
    if (IsRunning()) ShowAura(true);
    // Emptied before the run is tried, because `RunWithoutGuide` may owe it again if the battle is
    // still paused, and clearing it afterwards would lose that.
    if (const std::optional<float> owed = std::exchange(_owed, std::nullopt)) {
        SetActive(true);
        RunWithoutGuide(*owed);
    }
}

void BaseBonusComponent::OnEnable() {
    BaseGameObject::OnEnable();
    ListenWhileEnabled(GameSceneEventType::BATTLE_BEGIN_WIN, &BaseBonusComponent::OnBattleDecided);
    ListenWhileEnabled(GameSceneEventType::BATTLE_PLAYER_DEATH, &BaseBonusComponent::OnBattleDecided);
}

Routine BaseBonusComponent::Handler() {
    BeginHandler();
    // Returns without `EndHandler`, so a run of `SKIP_TIMER` stays begun until `Finish` ends it.
    if (_time <= 0) co_return;
    float remaining = _time;
    while (remaining > 0) {
        if (_running) {
            remaining -= Time::Delta();
            // The share of time left: 0.5 seconds into a run of 10 it is 0.95. The last step can
            // fall slightly below zero.
            EventManager::EmitEvent(EventName(GameEventType::BONUS_PROGRESS_INDEX), remaining / _time);
            co_await NextFrame();
        } else {
            co_await EndOfFrame();
        }
    }
    EndHandler();
}

void BaseBonusComponent::BeginHandler() {
    EventManager::EmitEvent(EventName(GameEventType::BONUS_BEGIN_INDEX));
    _begun = true;
    // The component listens to its own progress event, through which `OnProgress` updates the
    // icon.
    EventManager::StartListening(EventName(GameEventType::BONUS_PROGRESS_INDEX), *this,
                                 &BaseBonusComponent::OnProgress);
    SetActive(true);
    // Full, until the first progress: an effect without a countdown keeps it so.
    if (icon) icon->Set(1);
    ShowAura(true);
    OnBegin();
}

void BaseBonusComponent::EndHandler() {
    // An effect that never began has nothing to undo and nothing to announce.
    if (!std::exchange(_begun, false)) return;
    OnEnd();
    ShowAura(false);
    if (timerComponent) {
        timerComponent->Stop();
        timerComponent->Owner().SetActive(false);
    }
    EventManager::StopListening(EventName(GameEventType::BONUS_PROGRESS_INDEX), *this, &BaseBonusComponent::OnProgress);
    EventManager::EmitEvent(EventName(GameEventType::BONUS_END_INDEX));
    SetActive(false);
}

std::string_view BaseBonusComponent::EventName(int phase) const {
    // One row for each bonus type and one column for each phase; `phase` must be one of the begin,
    // progress and end indices.
    return GameEventType::BONUSES[Type()][static_cast<std::size_t>(phase)];
}

void BaseBonusComponent::ShowAura(bool shown) const { Bonuses::Show(aura, shown); }

void BaseBonusComponent::ShowParticles(const Handle<ParticleSystem>& particles, bool shown) {
    Bonuses::Show(particles, shown);
}

void BaseBonusComponent::OnBattleDecided() { Dispose(); }

void BaseBonusComponent::OnProgress(float left) {
    if (icon) icon->Set(left);
}

} // namespace Shardvane::Bonuses
