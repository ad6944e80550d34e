#pragma once

#include "content/kit/kit.h"
#include "framework/ui/base_menu.h"
#include "game/game.h"

namespace Shardvane::Content {

/// The display over a running battle.
struct Hud {
    BaseMenu& menu;
    /// The strip along the top, with the level, the coins and the settings button.
    Element topPanel;
    Element settingsButton;
};

Hud AddHud(Object& canvas);
BaseMenu& AddSettingsScreen(Object& canvas, Object& settingsButton);

} // namespace Shardvane::Content
