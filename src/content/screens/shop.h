#pragma once

#include "content/kit/kit.h"
#include "framework/ui/base_menu.h"
#include "game/game.h"

namespace Shardvane::Content {

/// The coins shop, with its pack for an advert.
Handle<BaseMenu> AddShop(Object& canvas);

/// The seven days of the sign-in bonus.
Handle<BaseMenu> AddDailyBonus(Object& canvas);

} // namespace Shardvane::Content
