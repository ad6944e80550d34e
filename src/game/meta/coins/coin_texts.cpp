/*
 * Keeps a label equal to a coin count. A subclass supplies the event to follow and the function
 * that reads the count.
 */
#include "game/meta/coins/coin_texts.h"

#include "framework/utilities/format_number.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"

namespace Shardvane::Scenes::GameScene {

void CoinsText::OnEnable() {
    ListenWhileEnabled(_changed, &CoinsText::Render);
    // The event tells only of later changes, so the present count is drawn at once.
    Render();
}

void CoinsText::Render() { _text->text = FormatNumber::ToKMB(_read()); }

EarnedCoins::EarnedCoins() : CoinsText(GameEventType::CHANGED_EARNED_COINS, &BattleProperties::EarnedCoins) {}

ProgressCoins::ProgressCoins()
    : CoinsText(GameEventType::CHANGED_GAME_COINS, [] { return GameProperties::Instance().Coins(); }) {}

} // namespace Shardvane::Scenes::GameScene
