#pragma once

#include "engine/ui/label.h"
#include "framework/ui/base_menu.h"
#include "game/data/screen_names.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene {

/// The head-up display over a running level. On a boss level it also brings the boss.
class MenuBattle final : public BaseMenu {
public:
    static constexpr std::string_view NAME = ScreenNames::kBattle;

    Handle<Object> crystalPanel;
    Handle<Label> crystalLevelText;
    Handle<Object> bossPanel;
    Handle<Label> bossTitle;
    Handle<Object> bossTimer;

    std::string_view Name() const override { return NAME; }

private:
    /// Unlike other screens, it does not stop the battle.
    void OnEnable() override;

    void Render();
    void OnBossLevel();
};

} // namespace Shardvane::Scenes::GameScene
