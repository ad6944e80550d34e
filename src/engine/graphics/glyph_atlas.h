#pragma once

#include "engine/graphics/text_layout.h"
#include "engine/graphics/texture.h"

#include <compare>
#include <map>
#include <memory>

namespace Engine {

/// One texture that holds the letters in use, at the sizes in which they are seen. It never grows: when it is full it
/// is cleared, and fills again with what is in use then.
class GlyphAtlas {
public:
    /// Larger letters are enlarged from this size.
    static constexpr int kLargestSize = 256;

    struct Key {
        char32_t code;
        int pixelSize;
        int outlineQuarters; // of a pixel
        FontWeight weight;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        /// In pixels from the pen.
        Rect box;
        /// In fractions of the texture.
        Rect part;
    };

    /// With `keepPixels`, the sheet's pixels are kept, as a software renderer's textures are, and its texture is made
    /// only if the renderer draws from it.
    GlyphAtlas(SDL_Renderer* renderer, bool keepPixels);

    const Texture& Sheet() const { return _texture; }
    /// Null when there is no room for it.
    const Glyph* Find(const Key& key);
    void Clear();

private:
    static constexpr int kSide = 2048;

    /// A row of glyphs of about one height.
    struct Shelf {
        int top = 0;
        int filled = kSide;
    };

    Texture _texture;
    std::shared_ptr<Bitmap> _pixels; // the texture's picture, if it keeps one
    std::map<Key, Glyph> _glyphs;
    std::map<int, Shelf> _openShelves; // by height
    int _shelvedHeight = 0;
};

} // namespace Engine
