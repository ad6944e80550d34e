#pragma once

#include "content/battle/battle_content.h"
#include "content/kit/kit.h"
#include "framework/ui/base_menu.h"

#include <vector>

namespace Shardvane::Content {

/// A ring with the picture of each running bonus down the battle screen's left side, and the guide that tells what
/// each one does.
BonusScreenPieces AddBonusScreens(Object& canvas, Object& battleScreen);

/// On the early levels, a button beside the battle that tells how time slows, over a battle that waits meanwhile.
void AddSlowMotionHint(Object& canvas, Object& battleScreen);

/// The three steps of the first battle's tutorial, which lie over the battle's screen.
std::vector<Handle<BaseMenu>> AddTutorialSteps(Object& canvas);

} // namespace Shardvane::Content
