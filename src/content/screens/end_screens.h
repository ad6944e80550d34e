#pragma once

#include "content/kit/kit.h"
#include "framework/ui/base_menu.h"
#include "game/game.h"

namespace Shardvane::Content {

/// The screens that close a level, for crystal levels and for bosses, in that order, and the screen of the coins
/// earned while away.
std::vector<Handle<BaseMenu>> AddEndScreens(Object& canvas);

} // namespace Shardvane::Content
