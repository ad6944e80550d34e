/*
 * Carries out the bonuses that act on the whole field: one event for the one-hit effect, a routine
 * that kills crystals in turn for the bomb, and a spawned frost object for freezing.
 */
#include "game/battle/bonuses/effects/field_effects.h"

#include "game/battle/bonuses/bonus_pieces.h"
#include "game/battle/flow/canvas_script.h"
#include "game/data/battle_properties.h"
#include "game/data/damagable.h"
#include "game/data/game_event_type.h"

namespace Shardvane::Bonuses {

Routine OneHitStoneComponent::Handler() {
    BeginHandler();
    // It is over before its icon could tell anything.
    if (icon) icon->SetActive(false);
    EventManager::EmitEvent(GameEventType::SET_ONE_HIT_ALL_STONE);
    co_await EndOfFrame();
    EndHandler();
}

void BombBonusComponent::Dispose() {
    _blast.Stop();
    BaseBonusComponent::Dispose();
}

void BombBonusComponent::OnBegin() {
    // GetRandomInGame reads this count and draws no further BOMB while it is above 0.
    ++BattleProperties::BombBonuses();
    _blast.Stop();
    _blast = StartRoutine(Blast());
}

Routine BombBonusComponent::Blast() {
    // Handles are gathered first because the blast spans many frames and kills as it goes.
    // Crystals that appear later are not in the list, and those gone or inactive by their turn are
    // skipped without a delay.
    std::vector<Handle<Object>> crystals;
    BattleProperties::AllCrystals().Active().ForEach(
        [&crystals](BaseGameObject& crystal) { crystals.emplace_back(crystal.Owner()); });
    for (const Handle<Object>& crystal : crystals) {
        while (CanvasScript::Status() == TypeGameStatus::STOPPED) co_await NextFrame();
        if (!crystal || !crystal->IsActive()) continue;
        auto* target = crystal->Get<IDamagable>();
        if (!target) continue;
        target->Die();
        co_await Seconds(BLAST_INTERVAL);
    }
}

void FreezingComponent::OnBegin() {
    if (freezingPrefab) _frost = Instantiate(freezingPrefab, Vec3(0));
}

void FreezingComponent::OnEnd() {
    if (_frost) _frost->Destroy();
    // Cleared so that a later OnEnd does not destroy the same frost again.
    _frost = nullptr;
}

float FreezingComponent::DefaultTime() const { return BattleProperties::TIME_FREEZING(); }

} // namespace Shardvane::Bonuses
