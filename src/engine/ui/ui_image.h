#pragma once

#include "engine/graphics/painter.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A sprite stretched over its widget and tinted by `color`; without a sprite, plain colour.
class UiImage final : public Graphic {
public:
    enum class Fill {
        /// From the left. A nine-slice image grows shorter and keeps both its ends; any other is cut off.
        Horizontal,
        /// Clockwise from the top.
        Radial,
    };

    explicit UiImage(Sprite shown = {}, Color tint = {}) : sprite(shown) { color = tint; }

    Sprite sprite;
    Blend blend = Blend::Normal;
    /// Nine-slice: this many pixels along each edge of the sprite are not stretched.
    float border = 0;
    /// As large as fits the widget without distortion, in its middle.
    bool keepAspect = false;
    Fill fill = Fill::Horizontal;
    /// How much of it is shown, from 0 to 1.
    float fillAmount = 1;
    /// Keeps touches from whatever is behind it, the game included, even when it is transparent.
    bool blocksTouches = false;
    /// Also shown in the window's bars beside the game's frame, as a screen's backdrop: its picture, or its plain
    /// colour over whatever is there.
    bool fillsBars = false;

    float NaturalWidth() const override { return sprite.Size().x; }
    float NaturalHeight(float width) const override;
    void Draw(Painter& painter, const Placement& placement) const override;

private:
    /// `area` is in pixels from the widget's centre, `part` in fractions of the sprite.
    void DrawPart(Painter& painter, const Placement& placement, Rect area, Rect part) const;
    void DrawSliced(Painter& painter, const Placement& placement, Rect area) const;
    void DrawSector(Painter& painter, const Placement& placement, Vec2 size) const;
};

} // namespace Engine
