#pragma once

#include "engine/core/stage.h"

namespace Shardvane::Content {

/// The first scene: the logo, the publisher's bridge, and the hand-over to the game scene, which it gives.
Engine::Object& BuildSplashScene(Engine::Scene& scene);

} // namespace Shardvane::Content
