/*
 * Shows or hides a screen with its container, and on enabling announces the switch before
 * registering the screen.
 */
#include "framework/ui/base_menu.h"

#include "framework/ui/menus_manager.h"

namespace Extensions::Ostrovane::UI {

void BaseMenu::SetActive(bool active) {
    Owner().SetActive(active);
    if (container) container->SetActive(active);
}

void BaseMenu::OnEnable() {
    EventManager::EmitEvent(MENU_SWITCH_EVENT_NAME);
    MenusManager::Register(*this);
}

} // namespace Extensions::Ostrovane::UI
