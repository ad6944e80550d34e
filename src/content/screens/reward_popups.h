#pragma once

#include "content/kit/kit.h"
#include "framework/ui/base_menu.h"
#include "game/game.h"

namespace Shardvane::Content {

/// The popups that pay coins: for the first sign-in and for a push message.
void AddRewardPopups(Object& canvas);

/// The request to rate the game.
Handle<BaseMenu> AddReviewScreen(Object& canvas);

} // namespace Shardvane::Content
