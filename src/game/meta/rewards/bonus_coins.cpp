/*
 * Pays a gift of coins and shows its amount in a box. Whenever the box is enabled it asks its
 * rules in order, stops at the first that applies, and hides itself if none does.
 */
#include "game/meta/rewards/bonus_coins.h"

#include "framework/utilities/format_number.h"
#include "game/data/game_properties.h"

namespace Shardvane::Scenes::GameScene {

CommonProperties& BonusRule::Common() { return WithProperties::Common(); }

GameProperties& BonusRule::Game() { return GameProperties::Instance(); }

BonusesRulesProperties& BonusRule::Rules() { return Game().BonusesRules; }

bool Rule1::Apply() {
    constexpr int kLevel = 2;
    if (Rules().Rule1Finished || Common().Level != kLevel) return false;
    // Pays on the first call alone. While the level stays at 2 and the rule is unfinished, later
    // calls still return true, so the box shows again without paying.
    if (!Rules().Rule1Pending) Game().Reward(COINS);
    Rules().Rule1Pending = true;
    return true;
}

std::string Rule1::Render() { return FormatNumber::ToKMB(COINS); }

BonusCoins::BonusCoins() { _rules.push_back(std::make_unique<Rule1>()); }

void BonusCoins::OnEnable() {
    for (const auto& rule : _rules) {
        if (!rule->Apply()) continue;
        Enabled = true;
        container->SetActive(true);
        title->SetActive(true);
        text->text = rule->Render();
        return;
    }
    container->SetActive(false);
    title->SetActive(false);
}

} // namespace Shardvane::Scenes::GameScene
