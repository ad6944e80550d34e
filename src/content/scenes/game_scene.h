#pragma once

#include "engine/core/stage.h"

namespace Shardvane::Content {

/// The battle, with the start menu and every screen that opens over it.
void BuildGameScene(Engine::Scene& scene);

} // namespace Shardvane::Content
