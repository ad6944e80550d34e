#pragma once

#include "engine/core/object.h"

namespace Shardvane::Content {

/// What the game scene shows until a level is started. `topGroup` is shown only from then on.
void AddStartMenu(Engine::Object& canvas, Engine::Object& topGroup);

} // namespace Shardvane::Content
