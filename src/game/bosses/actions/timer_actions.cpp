/*
 * Stamps the start and end of a boss's entrance and announces both by events. `BeginTimer` must
 * run first, since `EndTimer` subtracts the start it left on the blackboard. Both override `Step`,
 * not just `Tick`, so they still take their stamps when cancelled, and then fail.
 */
#include "game/bosses/actions/timer_actions.h"

#include "engine/services/calendar.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"

namespace Shardvane::Scenes::GameScene::Boss::Components {

Result BeginTimer::Step(bool cancelled) {
    Board().Set(TIMER_START, Calendar::LocalNow());
    if (cancelled) return Result::Failure;
    const std::string name = Board().Get<std::string>(BaseBossBehaviour::NAME);
    // The boss's name must be on the blackboard by now and have an entry in the expected times.
    EventManager::EmitEvent(GameEventType::BEGIN_CREATE_BOSS, BattleProperties::Instance().BossCreationTimes.at(name));
    return Result::Success;
}

Result EndTimer::Step(bool cancelled) {
    const DateTime end = Calendar::LocalNow();
    Board().Set(TIMER_END, end);
    const double milliseconds =
        std::chrono::duration<double, std::milli>(end - Board().Get<DateTime>(BeginTimer::TIMER_START)).count();
    // A cancelled entrance is still measured and reported; only the closing event is held back.
    // Stamps 2.5 seconds apart give 2500.
    EventManager::EmitEvent(GameEventType::BATTLE_BOSS_CREATED_IN_MS, milliseconds);
    Log::Info("[Shardvane][{}] creation time is {}", Board().Get<std::string>(BaseBossBehaviour::NAME), milliseconds);
    if (cancelled) return Result::Failure;
    EventManager::EmitEvent(GameEventType::END_CREATE_BOSS);
    return Result::Success;
}

} // namespace Shardvane::Scenes::GameScene::Boss::Components
