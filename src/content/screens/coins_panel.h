#pragma once

#include "content/kit/kit.h"
#include "game/game.h"

class GetCoinManager;

namespace Shardvane::Content {

/// The panel that pays coins for an advert, over the whole of `parent` and hidden until it is opened.
GetCoinManager& AddCoinsPanel(Object& parent);

} // namespace Shardvane::Content
