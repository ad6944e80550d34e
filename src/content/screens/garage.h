#pragma once

#include "content/kit/kit.h"
#include "framework/ui/base_menu.h"
#include "game/game.h"

namespace Shardvane::Content {

/// The looks that the garage's code reads.
void AddGarageAssets();

/// The garage, the coins shop and the daily bonus, in that order.
std::vector<Handle<BaseMenu>> AddGarageScreens(Object& canvas);

} // namespace Shardvane::Content
