#pragma once

#include "engine/core/object.h"

namespace Shardvane::Content {

/// Asks the web service for a newer version at the scene's start, and offers it in a popup.
void AddUpdatePopup(Engine::Object& canvas);

} // namespace Shardvane::Content
