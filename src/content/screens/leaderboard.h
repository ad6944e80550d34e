#pragma once

#include "framework/ui/base_menu.h"

namespace Shardvane::Content {

using namespace Extensions::Ostrovane;

/// The rows of the boards: the player's, a leader's and anyone else's.
void AddLeaderboardTemplates();

/// The leaderboards of levels and coins, each on its tab.
Handle<BaseMenu> AddLeaderboardScreen(Object& canvas);

/// The start menu's way there.
void AddLeaderboardButton(Object& parent);

} // namespace Shardvane::Content
