/*
 * Turns the battle's remaining hit points into the fill of a bar and begins the win of a crystal
 * level. Redraw events refill the bar, flash it and test for the win, while added hit points raise
 * its range together with the totals in BattleProperties. Two sliders carry the same numbers, and
 * Highlight chooses which look is visible.
 */
#include "game/battle/flow/progress_component.h"

#include "framework/ui/game_scene_event_type.h"
#include "game/battle/flow/canvas_script.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"

namespace Shardvane::Scenes::GameScene {
namespace {

// The NEW status lets a win begin once, the running status holds it back during a pause, and the
// type leaves boss levels out.
bool IsLevelCleared() {
    return BattleProperties::LeftHP() <= 0 && BattleProperties::Status() == TypeGameplayStatus::NEW &&
           CanvasScript::Status() == TypeGameStatus::RUNNING && GameProperties::LevelType() == TypeBattle::CRYSTAL;
}

} // namespace

void ProgressComponent::Initialize(int totalHp) { SetBar(0, static_cast<float>(totalHp)); }

void ProgressComponent::OnEnable() {
    Reset();
    ListenWhileEnabled(GameEventType::REDRAW_SLIDER_PROGRESS, &ProgressComponent::Redraw);
    ListenWhileEnabled(GameEventType::SPAWN_OR_ADD_LIFE_CRYSTAL, &ProgressComponent::OnHitPointsAdded);
    ListenWhileEnabled(GameEventType::BATTLE_START_CRYSTAL_LEVEL, &ProgressComponent::Reset);
    ListenWhileEnabled(GameEventType::BATTLE_START_BOSS_LEVEL, &ProgressComponent::Reset);
}

void ProgressComponent::Reset() {
    // Empties the bar but keeps its range; Initialize sets a new one.
    SetBar(0, noActiveSlider->MaxValue());
    Highlight(false);
    levelText->text = std::to_string(WithProperties::Common().LevelSelected);
}

void ProgressComponent::Redraw() {
    constexpr float kFlashTime = 0.3f;

    const float maximum = noActiveSlider->MaxValue();
    // The bar shows damage done: with a maximum of 100 and 30 left, it stands at 70.
    SetBar(maximum - static_cast<float>(BattleProperties::LeftHP()), maximum);
    // Set before the routine starts, as Flash compares it at once. A change during a flash only
    // moves the end: hits at 0 and 0.2 seconds keep the bar bright until about 0.5.
    _flashEnd = Time::Now() + kFlashTime;
    if (!_flash.IsRunning()) _flash = StartRoutine(Flash());

    if (!IsLevelCleared()) return;
    // Changed before the event, so that a further redraw finds no NEW status and BaseGun::Resume
    // keeps the guns silent.
    BattleProperties::Status() = TypeGameplayStatus::WIN;
    EventManager::EmitEvent(GameSceneEventType::BATTLE_BEGIN_WIN);
}

void ProgressComponent::OnHitPointsAdded(int hitPoints) {
    // The fill stays and the range grows. At 70 of 100 with 30 left, adding 50 gives 70 of 150
    // with 80 left, which is what Redraw would compute.
    SetBar(noActiveSlider->Value(), noActiveSlider->MaxValue() + static_cast<float>(hitPoints));
    BattleProperties::LeftHP() += hitPoints;
    BattleProperties::TotalHP() += hitPoints;
}

void ProgressComponent::SetBar(float value, float maximum) const {
    for (const auto& slider : {noActiveSlider, activeSlider}) {
        // The range goes first, so the value is never set against the old one.
        slider->SetMaxValue(maximum);
        slider->SetValue(value);
    }
}

void ProgressComponent::Highlight(bool on) const {
    active->SetActive(on);
    noActive->SetActive(!on);
}

Routine ProgressComponent::Flash() {
    Highlight(true);
    while (Time::Now() < _flashEnd) co_await NextFrame();
    Highlight(false);
}

} // namespace Shardvane::Scenes::GameScene
