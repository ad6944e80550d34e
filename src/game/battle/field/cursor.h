#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "game/data/base_game_object.h"

namespace Shardvane {

/// A marker at the top of the screen that shows where a crystal is while it is above.
class Cursor final : public BaseGameObject {
public:
    static constexpr float POS_Y = 4.47f;
    static constexpr float POINT_Y_ENABLED_OR_DISABLED = 5.2f;

    static Cursor& Create();

    Handle<SpriteRenderer> sr;

    void SetTarget(Object& target) { _target = target; }

private:
    void OnFrame() override;

    Handle<Object> _target;
};

} // namespace Shardvane
