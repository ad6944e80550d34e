#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/text_layout.h"

/// The game's typefaces: Play, and for whatever that lacks, a Chinese one. Each is opened on first use, and a missing
/// file throws. A character that neither has is a "?".
namespace Engine::Fonts {

/// How far the pen moves on after a character, in sizes.
float Advance(FontWeight weight, char32_t code);
/// The height of capitals, in sizes.
float CapHeight(FontWeight weight);

/// A character in white, with a clear pixel all round.
struct GlyphImage {
    Bitmap bitmap;
    /// Its top left from the pen, in pixels.
    Vec2 corner;
};

/// `outline` thickens the shape by that many pixels on every side.
GlyphImage Rasterise(FontWeight weight, char32_t code, int pixelSize, float outline);

} // namespace Engine::Fonts
