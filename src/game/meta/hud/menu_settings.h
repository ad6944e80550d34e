#pragma once

#include "framework/ui/base_button.h"
#include "framework/ui/base_menu.h"
#include "game/data/screen_names.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene {

/// The battle's pause screen.
class MenuSettings final : public BaseMenu {
public:
    static constexpr std::string_view NAME = ScreenNames::kSettings;

    Handle<Object> settingsButton;

    std::string_view Name() const override { return NAME; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Greyed from the ship's death until the level goes on or another begins.
class SettingsButton final : public BaseButton {
public:
    void OnClick() override;

private:
    void OnEnable() override;

    void Allow() { Button()->interactable = true; }
    void Forbid() { Button()->interactable = false; }
};

namespace Battle {

/// Leaves the level without a result.
class BattleExitButton final : public BaseButton {
public:
    void OnClick() override;
};

} // namespace Battle

} // namespace Shardvane::Scenes::GameScene
