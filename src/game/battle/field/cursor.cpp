/*
 * Keeps the marker at a fixed height over its target's x, showing it only while the target is at
 * or above the threshold.
 */
#include "game/battle/field/cursor.h"

#include "engine/core/resources.h"

namespace Shardvane {

Cursor& Cursor::Create() { return Instantiate(Template::Require("Prefabs/Cursor")).Require<Cursor>(); }

void Cursor::OnFrame() {
    if (!_target) return;
    const Vec3 target = _target->Position();
    sr->Enable(target.y >= POINT_Y_ENABLED_OR_DISABLED);
    Owner().SetPosition({target.x, POS_Y, target.z});
}

} // namespace Shardvane
