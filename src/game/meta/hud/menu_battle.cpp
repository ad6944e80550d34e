/*
 * Shows the level over a battle and switches between the crystal and boss panels by the level's
 * type. It draws when enabled and again at each level start event, and the boss event also creates
 * the boss.
 */
#include "game/meta/hud/menu_battle.h"

#include "framework/localization/strings.h"
#include "game/battle/flow/canvas_script.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"

namespace Shardvane::Scenes::GameScene {

void MenuBattle::OnEnable() {
    Render();
    ListenWhileEnabled(GameEventType::BATTLE_START_CRYSTAL_LEVEL, &MenuBattle::Render);
    ListenWhileEnabled(GameEventType::BATTLE_START_BOSS_LEVEL, &MenuBattle::OnBossLevel);
}

void MenuBattle::Render() {
    const bool isBossLevel = GameProperties::LevelType() == TypeBattle::BOSS;
    crystalPanel->SetActive(!isBossLevel);
    crystalLevelText->text = std::to_string(WithProperties::Common().LevelSelected);
    bossPanel->SetActive(isBossLevel);
    bossTimer->SetActive(isBossLevel);
    bossTitle->text = Strings::T("ui.level").Format(WithProperties::Common().Level.Value);
}

void MenuBattle::OnBossLevel() {
    constexpr Vec3 kBossPosition{0, 2.5f, 0};

    Render();
    const std::vector<Template>& bosses = CanvasScript::Instance()->PrefBosses;
    // The first boss level divides to 1 and gives index 0. The level must be at least the divisor,
    // or the count would fall below zero.
    const std::size_t earlierBosses = WithProperties::Common().LevelSelected / Constants::BOSS_HAPPENED_EACH_LEVEL - 1;
    // The remainder starts the list again: with 3 templates, the fourth boss is the first one. The
    // list must not be empty.
    Instantiate(bosses.at(earlierBosses % bosses.size()), kBossPosition);
}

} // namespace Shardvane::Scenes::GameScene
