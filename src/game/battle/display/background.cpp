/*
 * Moves the backdrop into the shared container and makes it fill that when enabled, then returns
 * it to its own container as first child when a menu is deactivated.
 */
#include "game/battle/display/background.h"

#include "engine/ui/widget.h"
#include "framework/ui/menus_manager.h"

using namespace Extensions::Ostrovane;

void Background::OnEnable() {
    Log::Info("[background] own: {}, base: {}", ownContainer->name, containerRect->name);
    Owner().SetParent(containerRect.Get());
    Owner().Require<Widget>().size = Vec2(kFill);
    ListenWhileEnabled(MenusManager::EVENT_DEACTIVATE_MENU, &Background::GoHome);
}

void Background::GoHome() {
    Owner().SetParent(ownContainer.Get());
    Owner().SetSiblingIndex(0);
}
