/*
 * While enabled, waits for the event that bonuses are verified, then marks rule 1 finished, but
 * only if it was pending.
 */
#include "game/battle/bonuses/drops/game_bonuses_manager.h"

#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"

namespace Shardvane::Bonuses {

void GameBonusesManager::OnEnable() {
    ListenWhileEnabled(GameEventType::GAME_VERIFY_BONUSES_DONE, &GameBonusesManager::OnVerified);
}

void GameBonusesManager::OnVerified() {
    BonusesRulesProperties& rules = GameProperties::Instance().BonusesRules;
    if (rules.Rule1Pending) rules.Rule1Finished = true;
}

} // namespace Shardvane::Bonuses
