#pragma once

#include "engine/core/object.h"

namespace Shardvane::Content {

/// What the game scene shows until a level is started. `topGroup` is shown only from then on.
void AddStartMenu(Engine::Object& canvas, Engine::Object& topGroup);
/// Begins to decode, on other threads, the pictures that the start menu is first drawn with, so that the frame that
/// builds it, at the end of the splash, need not wait for them.
void PrepareStartMenu();

} // namespace Shardvane::Content
