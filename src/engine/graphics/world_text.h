#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text_layout.h"

#include <string>

namespace Engine {

/// A bold text in the world, centred on its object. It is scaled with the object, but stays upright and unmirrored.
class WorldText final : public Drawable {
public:
    static constexpr bool kCopyable = true;

    explicit WorldText(std::string shown = {}, SortingLayer sortingLayer = SortingLayer::Default, int sortingOrder = 0)
        : text(std::move(shown)) {
        layer = sortingLayer;
        order = sortingOrder;
    }

    std::string text;
    /// The font's size in units of the world at scale 1; digits are about two thirds as tall.
    float size = 0.4f;
    /// A wider text is shrunk to this, in the same units; 0 for no limit.
    float maxWidth = 0;
    Color color;
    /// Its thickness as a share of the size.
    float outline = 0.09f;
    Color outlineColor = Color::Hex(0x070a1c);
    /// Slides along its line to stay whole on the screen: for a label that follows something out to the edge.
    bool keepOnScreen = false;
    /// Drawn behind the text, centred on it and as wide as the text or as tall as its size, whichever is more, and
    /// tinted by `backingColor`; none when empty. It keeps texts that stand close together apart.
    Sprite backing;
    Color backingColor;
    /// The backing's size as a share of the text's.
    float backingScale = 1.3f;

    void Draw(Painter& painter) const override;

private:
    // Hit points change far more often than they are seen, so the text is laid out only when it is drawn.
    mutable std::string _laidOut;
    mutable TextLayout _layout;
};

} // namespace Engine
