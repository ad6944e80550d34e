/*
 * Turns clicks into events: one button asks for the screen before, the other deactivates the menu
 * and then lets the battle go on.
 */
#include "framework/ui/close_buttons.h"

#include "framework/ui/game_scene_manager.h"
#include "framework/ui/menus_manager.h"

namespace Extensions::Ostrovane::UI {

void CloseOutButton::OnClick() { EventManager::EmitEvent(GameSceneManager::BACK_EVENT_NAME); }

void SettingsCloseButton::OnClick() {
    EventManager::EmitEvent(MenusManager::EVENT_DEACTIVATE_MENU);
    EventManager::EmitEvent(GameSceneEventType::BATTLE_CONTINUE_ON_RECOVER_LEVEL);
}

} // namespace Extensions::Ostrovane::UI
