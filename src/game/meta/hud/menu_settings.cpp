/*
 * Runs the pause screen and the button that opens it. The screen hides the button and stops the
 * music while it is open, and the button locks itself between the ship's death and the next
 * recovery or level.
 */
#include "game/meta/hud/menu_settings.h"

#include "framework/ui/game_scene_event_type.h"
#include "framework/ui/game_scene_manager.h"
#include "game/battle/sound/sounds_manager.h"

namespace Shardvane::Scenes::GameScene {

void MenuSettings::OnEnable() {
    BaseMenu::OnEnable();
    settingsButton->SetActive(false);
    SoundsManager::Instance()->StopBackground();
}

void MenuSettings::OnDisable() {
    // The button may be destroyed before this screen when the scene closes, so the handle is
    // tested.
    if (settingsButton) settingsButton->SetActive(true);
}

void SettingsButton::OnClick() { GameSceneManager::Instance()->Open(MenuSettings::NAME); }

void SettingsButton::OnEnable() {
    BaseButton::OnEnable();
    // Clears a lock left from before, as its release may have come while the button was disabled.
    Allow();
    ListenWhileEnabled(GameSceneEventType::BATTLE_PLAYER_DEATH, &SettingsButton::Forbid);
    ListenWhileEnabled(GameSceneEventType::BATTLE_CONTINUE_ON_RECOVER_LEVEL, &SettingsButton::Allow);
    ListenWhileEnabled(GameSceneEventType::BATTLE_NEW_LEVEL, &SettingsButton::Allow);
}

void Battle::BattleExitButton::OnClick() { GameSceneManager::Instance()->RefreshGameScene(); }

} // namespace Shardvane::Scenes::GameScene
