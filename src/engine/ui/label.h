#pragma once

#include "engine/graphics/text_layout.h"
#include "engine/ui/graphic.h"

#include <string>

namespace Engine {

/// A text on a screen, midway up its widget. It never overflows: what does not fit is drawn smaller.
class Label final : public Graphic {
public:
    explicit Label(std::string shown = {}, float fontSize = 48) : text(std::move(shown)), size(fontSize) {}

    std::string text;
    /// Of the font, in reference pixels.
    float size;
    FontWeight weight = FontWeight::Bold;
    TextAlign align = TextAlign::Centre;
    /// Breaks into more lines before it shrinks.
    bool wrap = false;
    /// Its thickness as a share of the size.
    float outline = 0;
    Color outlineColor = Color::Hex(0x070a1c);

    float NaturalWidth() const override { return Set(_unwrapped, 0).Size().x; }
    float NaturalHeight(float width) const override { return SetWithin(_wrapped, width).Size().y; }
    void Draw(Painter& painter, const Placement& placement) const override;

    /// The size that the text is drawn at in a widget of that size.
    Vec2 DrawnSize(Vec2 room) const;

private:
    /// Keeps a layout until the text, its format or the room that it was wrapped for changes.
    struct Cache {
        std::string text;
        TextFormat format;
        float room = -1;
        TextLayout layout;
    };

    TextFormat Format(float wrapWidth) const;
    const TextLayout& Set(Cache& cache, float wrapWidth) const;
    /// Wrapped within that width, in lines as even as the same number of lines allows, so that no word (or in
    /// Chinese, no character and its stop) stands alone on the last line.
    const TextLayout& SetWithin(Cache& cache, float width) const;
    /// The lines to draw in that room, once they are scaled to fit it.
    const TextLayout& Fitted(Vec2 room) const;

    mutable Cache _unwrapped;
    mutable Cache _wrapped;
    mutable Cache _shrunk;
};

} // namespace Engine
