#include "game/battle/flow/canvas_win_finished_component.h"

#include "framework/ui/game_scene_event_type.h"
#include "game/battle/flow/canvas_script.h"
#include "game/battle/ship/player.h"
#include "game/data/battle_properties.h"

namespace Shardvane::Scenes::GameScene::CanvasComponents {
namespace {

constexpr float kPollInterval = 0.1f;

/// The win waits behind the settings, as the rest of the battle does.
bool IsPaused() { return CanvasScript::Status() == TypeGameStatus::STOPPED; }

} // namespace

void CanvasWinFinishedComponent::OnEnable() {
    ListenWhileEnabled(GameSceneEventType::BATTLE_BEGIN_WIN, &CanvasWinFinishedComponent::OnBeginWin);
    ListenWhileEnabled(GameSceneEventType::BATTLE_END_LEVEL, &CanvasWinFinishedComponent::OnEndLevel);
}

void CanvasWinFinishedComponent::OnBeginWin() {
    if (!_finish.IsRunning()) _finish = StartRoutine(Finish());
}

Routine CanvasWinFinishedComponent::Finish() {
    const Handle<PlayerBodyData> ship = Player::Instance()->Body();
    BattleProperties::DisableFinger() = true;

    // The last crystal may not have dropped its own coin yet, and the others are still hearing that the win begins.
    do co_await Seconds(kPollInterval);
    while (!BattleProperties::Coins().Empty() || IsPaused());
    // A dying boss may have sent the ship off already.
    if (!ship->flying && !ship->flied) EventManager::EmitEvent(GameSceneEventType::BATTLE_COINS_COLLECTED);

    while (!ship->flied || IsPaused()) co_await Seconds(kPollInterval);
    EventManager::EmitEvent(GameSceneEventType::BATTLE_STOP);
    EventManager::EmitEvent(GameSceneEventType::BATTLE_WIN);
    BattleProperties::DisableFinger() = false;
}

} // namespace Shardvane::Scenes::GameScene::CanvasComponents
