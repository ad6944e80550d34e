#pragma once

namespace Shardvane::Content {

/// Files the seven bosses, the satellite, the stone and the pieces, and the effects of their entrances and deaths.
void AddBossContent();

} // namespace Shardvane::Content
