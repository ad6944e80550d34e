#pragma once

namespace Shardvane::Content {

/// Files the seven bosses, the satellite, the stone and the pieces, and the effects of their entrances and deaths.
void AddBossContent();

/// The bosses' and the satellite's templates, the stone's and that of the hit points over a boss: those of
/// `AddBossContent` that are not effects.
void AddBossTemplates();

} // namespace Shardvane::Content
