/*
 * Holds the running battle's state and passes level changes, pauses and resumes on to the
 * collections of field objects. `New` replaces the per-level values before it tells the members,
 * so they already see the fresh ones. `Reset` empties four collections but only prunes the shared
 * one, then goes on into `New`. `Stop` and `Continue` reach just the members that are active at
 * that moment.
 */
#include "game/data/battle_properties.h"

#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/data/saturating.h"

namespace Shardvane::Data {
namespace {

std::array<BaseGameObjectCollection*, 5> Collections() {
    return {&BattleProperties::CrystalsPrimary(), &BattleProperties::CrystalsChildren(), &BaseGameObject::Objects(),
            &BattleProperties::Coins(), &BattleProperties::Bonuses()};
}

} // namespace

// Hides the base version, which is not virtual, so joining through the base type, as `OnEnable`
// does, queues nothing. A crystal that is already a member is not queued either: this call must
// come first if it is to be handed out.
void CrystalsCollection::Add(BaseGameObject& crystal) {
    if (BaseGameObjectCollection::Add(crystal)) _queue.emplace_back(crystal);
}

Object* CrystalsCollection::Next() {
    while (!_queue.empty()) {
        const Handle<BaseGameObject> oldest = _queue.front();
        _queue.pop_front();
        // Crystals destroyed while waiting are skipped: with a dead one ahead of a living one, the
        // first call gives the living one and the next gives null.
        if (oldest) return &oldest->Owner();
    }
    return nullptr;
}

void CrystalsCollection::Clear() {
    BaseGameObjectCollection::Clear();
    _queue.clear();
}

void CrystalsCollection::Dispose() {
    BaseGameObjectCollection::Dispose();
    // A pooled object is not destroyed by disposal, so its old entry would still pass the test in
    // `Next`.
    _queue.clear();
}

void BattleProperties::SetEarnedCoins(std::uint64_t coins) {
    Get().level.earnedCoins = coins;
    EventManager::EmitEvent(GameEventType::CHANGED_EARNED_COINS);
}

int BattleProperties::RetriesGet() { return Retries()[WithProperties::Common().Level]; }

void BattleProperties::RetriesInc() { ++Retries()[WithProperties::Common().Level]; }

float BattleProperties::FloorImpulse() {
    return GameProperties::IsEasyLevel() ? Constants::IMPULCE_EASY : Constants::IMPULCE_NORMAL;
}

CrystalsCollection BattleProperties::AllCrystals() {
    CrystalsCollection all;
    for (const CrystalsCollection* crystals : {&CrystalsPrimary(), &CrystalsChildren()}) {
        for (const auto& crystal : *crystals) {
            // Calls the base `Add` on purpose, which leaves the queue of the result empty.
            if (crystal) all.BaseGameObjectCollection::Add(*crystal);
        }
    }
    return all;
}

void BattleProperties::Earn(std::uint64_t coins) {
    GameProperties::Instance().AddCoins(coins);
    SetEarnedCoins(Saturating::Add(EarnedCoins(), coins));
}

void BattleProperties::CountKill() {
    int& lifetime = GameProperties::Instance().CrystalsKilled.Value;
    // Adding 1.0 makes the sum a double, so a counter at the int maximum does not overflow before
    // the conversion.
    lifetime = Saturating::Truncate<int>(lifetime + 1.0);
    ++CrystalsKilledOnLevel();
}

void BattleProperties::New() {
    Get().level = {};
    // The value is zero already; the call is needed for its event, which tells listeners of the
    // change.
    SetEarnedCoins(0);
    const std::array<BaseGameObjectCollection*, 5> inOrder{&CrystalsPrimary(), &CrystalsChildren(),
                                                           &BaseGameObject::Objects(), &Bonuses(), &Coins()};
    for (const auto* collection : inOrder) collection->New();
}

void BattleProperties::Reset() {
    CrystalsPrimary().Clear();
    CrystalsChildren().Clear();
    Coins().Clear();
    Bonuses().Clear();
    // The new scene's own bonus effects and timers have joined already, and must stay.
    BaseGameObject::Objects().ForgetDestroyed();
    New();
}

void BattleProperties::Dispose() {
    // What could kill the ship leaves the field at once rather than at the end of the frame: the next level may begin
    // in this same frame and put the ship back on its line, where a stone may have been left.
    for (const CrystalsCollection* enemies : {&CrystalsPrimary(), &CrystalsChildren()}) {
        enemies->ForEach(&BaseGameObject::SetDisabled);
    }
    CrystalsPrimary().Dispose();
    CrystalsChildren().Dispose();
    BaseGameObject::Objects().Dispose();
    Coins().Dispose();
    Bonuses().Dispose();
}

void BattleProperties::Stop() {
    for (const auto* collection : Collections()) collection->Active().Stop();
}

void BattleProperties::Continue() {
    for (const auto* collection : Collections()) collection->Active().Continue();
}

} // namespace Shardvane::Data
