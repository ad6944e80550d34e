/*
 * Tracks progress towards integer goals and remembers which were reached. A caller passes a
 * snapshot of values to Progress, which picks its own by key and, on reaching the goal, sets the
 * persisted mark; the manager only reads those marks.
 */
#include "online/achievements/achievements.h"

namespace Extensions::Ostrovane::Components::Achievements {

// The mark's key is built from the base's ID, because `id` has already been moved from.
IntAchievement::IntAchievement(std::string id, int goal, std::function<std::string()> get,
                               std::function<int()> complete)
    : BaseAchievement(std::move(id), std::move(get), std::move(complete)), _goal(goal),
      _done("ACHIEVEMENTS", ID + "_Achievement_done", Data::PersistenceType::Highest) {}

double IntAchievement::Progress(const Values& freezedValues) {
    if (_done) return FINISH;
    const auto value = freezedValues.find(_get());
    // A value of 30 towards a goal of 40 gives 75; a missing value counts as 0.
    const double progress = _goal == 0 || value == freezedValues.end() ? 0 : value->second * 100.0 / _goal;
    if (progress < FINISH) return progress;
    // Marked before the callback runs, so a Progress call from inside it returns at once.
    _done = true;
    if (_complete) _complete();
    return FINISH;
}

std::vector<bool> AchievementsManager::Perform(const IntAchievement::Values& /*values*/) const {
    std::vector<bool> done;
    done.reserve(IntComponents.size());
    for (const auto& achievement : IntComponents) done.push_back(achievement->IsDone());
    return done;
}

void AchievementsManager::OnCreate() {
    if (!BecomeInstanceIfFirst()) return Owner().DestroyNow();
    Owner().KeepAcrossScenes();
}

} // namespace Extensions::Ostrovane::Components::Achievements
