#pragma once

#include "engine/core/stage.h"

namespace Shardvane::Content {

/// The home screen of the start scene, where the player comes back to. The first time in a run the splash hands over
/// to the game instead.
void AddHome(Engine::Scene& scene, Engine::Object& splash);

} // namespace Shardvane::Content
