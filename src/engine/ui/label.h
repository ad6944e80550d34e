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
    /// Keeps a layout until the text or its format changes.
    struct Cache {
        std::string text;
        TextFormat format;
        TextLayout layout;
    };

    const TextLayout& Set(Cache& cache, float wrapWidth) const;
    const TextLayout& SetWithin(Cache& cache, float width) const;
    /// The lines to draw in that room, once they are scaled to fit it.
    const TextLayout& Fitted(Vec2 room) const;

    mutable Cache _unwrapped;
    mutable Cache _wrapped;
    mutable Cache _shrunk;
};

} // namespace Engine
