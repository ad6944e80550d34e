/*
 * Decides, level by level, whether a drop is due and of which colour. Current picks the rule for
 * the present level, and its Get either asks BonusesManager for an item or returns null. The rule
 * objects live in the run's state, so what they count outlasts a battle unless BonusesManager::New
 * resets it.
 */
#include "game/battle/bonuses/drops/bonus_levels.h"

#include "engine/core/random.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/crystals/levels/level.h"
#include "game/data/battle_properties.h"

#include <stdexcept>

namespace Shardvane::Bonuses {
namespace {

struct Rules {
    std::map<int, std::unique_ptr<BaseBonusLevel>> levels;

    Rules() {
        levels.emplace(1, std::make_unique<BonusLevel1>());
        levels.emplace(2, std::make_unique<BonusLevel2>());
        levels.emplace(3, std::make_unique<BonusLevel3>());
        // A second BonusLevel3 object, so level 4 keeps tallies apart from those of level 3.
        levels.emplace(4, std::make_unique<BonusLevel3>());
        levels.emplace(BonusLevels::OTHER_LEVEL, std::make_unique<BonusOther>());
    }
};

} // namespace

float BaseBonusLevel::Percentage() {
    const int generated = Crystals::V1::Level::TotalCrystalsGenerated();
    // Guards the division. Otherwise, with 40 generated and 10 left, the result is 0.75.
    if (generated <= 0) return 0;
    return 1.0f - static_cast<float>(BattleProperties::AllCrystals().Count()) / static_cast<float>(generated);
}

bool BaseBonusLevel::Passes() {
    const float progress = Percentage();
    const float chance = Random::Float();
    Log::Info("[bonus-level] max: {}, counter: {}, perc: {}, rand: {}", Max(), Counter, progress, chance);
    // A Max of -1 would fail here every time, which is why BonusOther makes its own roll and does
    // not call this.
    return progress >= chance && Counter < Max();
}

BaseBonusInGameComponent* BonusLevel2::Get() {
    if (!Passes()) return nullptr;
    ++Counter;
    return BonusesManager::CreateGreenRandomInGame();
}

BaseBonusInGameComponent* BonusLevel3::Get() {
    if (!Passes()) return nullptr;
    BaseBonusInGameComponent* item = nullptr;
    if (_swap) {
        if (_redCounter < RED_MAX) {
            item = BonusesManager::CreateRedRandomInGame();
            ++_redCounter;
        }
    } else if (_greenCounter < GREEN_MAX) {
        item = BonusesManager::CreateGreenRandomInGame();
        ++_greenCounter;
    }
    // Turns and Counter advance even when a colour is used up. After green, red, green, the next
    // battle starts on red, finds _redCounter at 1 and returns null, yet spends one of its three
    // drops.
    _swap = !_swap;
    ++Counter;
    return item;
}

BaseBonusInGameComponent* BonusOther::Get() {
    if (Random::Float() >= CHANCE) return nullptr;
    return BonusesManager::CreateRandomInGame();
}

std::map<int, std::unique_ptr<BaseBonusLevel>>& BonusLevels::Levels() { return RunState<Rules>().levels; }

// The map is sorted, so OTHER_LEVEL (-1) comes first and the last key is 4.
int BonusLevels::MaxLevel() { return std::prev(Levels().end())->first; }

BaseBonusLevel& BonusLevels::Current() {
    const int level = WithProperties::Common().Level;
    // Level 7 exceeds 4 and takes the -1 rule; level 0 does not, finds no entry and throws.
    const auto rule = Levels().find(level <= MaxLevel() ? level : OTHER_LEVEL);
    if (rule == Levels().end()) throw std::out_of_range(fmt::format("no bonus rule for level {}", level));
    return *rule->second;
}

} // namespace Shardvane::Bonuses
