#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

#include <optional>

namespace Engine {

/// Shows a sprite in the world, centred on its object, and turned and scaled with it.
class SpriteRenderer final : public Drawable {
public:
    static constexpr bool kCopyable = true;

    explicit SpriteRenderer(Sprite shown = {}, SortingLayer sortingLayer = SortingLayer::Default, int sortingOrder = 0)
        : sprite(shown) {
        layer = sortingLayer;
        order = sortingOrder;
    }

    /// An empty one shows nothing.
    Sprite sprite;
    Color color;
    bool additive = false;
    /// Stretches any sprite to this, in units of the world at scale 1.
    std::optional<Vec2> size;
    bool flipX = false;
    bool flipY = false;
    /// Also shown in the window's bars beside the game's frame, as the scene's backdrop.
    bool fillsBars = false;

    /// In units of the world at scale 1.
    Vec2 Size() const { return size.value_or(sprite.Size() / kPixelsPerUnit); }

    void Draw(Painter& painter) const override;
};

} // namespace Engine
