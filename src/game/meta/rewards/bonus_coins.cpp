#include "game/meta/rewards/bonus_coins.h"

#include "framework/utilities/format_number.h"
#include "game/data/game_properties.h"

namespace Shardvane::Scenes::GameScene {

bool Rule1::Apply() {
    constexpr int kLevel = 2;
    BonusesRulesProperties& rules = GameProperties::Instance().BonusesRules;
    if (rules.Rule1Finished || WithProperties::Common().Level != kLevel) return false;
    if (!rules.Rule1Pending) GameProperties::Instance().Reward(COINS);
    rules.Rule1Pending = true;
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
