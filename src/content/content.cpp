#include "content/content.h"

#include "content/kit/animations.h"

namespace Shardvane::Content {

void Register() { AddButtonAnimations(); }

} // namespace Shardvane::Content
