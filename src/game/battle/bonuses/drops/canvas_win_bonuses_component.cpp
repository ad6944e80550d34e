/*
 * While enabled, waits for a win to begin and then calls Die on the BonusInGameComponent items in
 * the shared collection, so they burst in their colour without reaching Pickup.
 */
#include "game/battle/bonuses/drops/canvas_win_bonuses_component.h"

#include "framework/ui/game_scene_event_type.h"
#include "game/battle/bonuses/drops/bonus_in_game_component.h"
#include "game/data/battle_properties.h"

namespace Shardvane::Scenes::GameScene::CanvasComponents {

void CanvasWinBonusesComponent::OnEnable() {
    ListenWhileEnabled(GameSceneEventType::BATTLE_BEGIN_WIN, &CanvasWinBonusesComponent::OnBeginWin);
}

void CanvasWinBonusesComponent::OnBeginWin() {
    BattleProperties::Bonuses().ForEach<Bonuses::BonusInGameComponent>(&Bonuses::BonusInGameComponent::Die);
}

} // namespace Shardvane::Scenes::GameScene::CanvasComponents
