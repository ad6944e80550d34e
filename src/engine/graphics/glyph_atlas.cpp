/*
 * Packs glyphs into rows by rounded height, rasterising each at its first request and then
 * answering from a map. Find returns null once a glyph needs a new row and the sheet has no height
 * left for it; Clear starts the sheet over.
 */
#include "engine/graphics/glyph_atlas.h"

#include "engine/graphics/fonts.h"

namespace Engine {

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, bool keepPixels) {
    if (!keepPixels) {
        _texture = Texture::Create(renderer, kSide, kSide);
        return;
    }
    _pixels = std::make_shared<Bitmap>(kSide, kSide, Bitmap::Pixel{});
    _texture = Texture::Keeping(_pixels);
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(const Key& key) {
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return &found->second;

    const auto [bitmap, corner] =
        Fonts::Rasterise(key.weight, key.code, key.pixelSize, static_cast<float>(key.outlineQuarters) / 4);

    constexpr int kShelfStep = 8;
    // Rounded up to a multiple of 8, so that near heights share a shelf: 21 becomes 24.
    const int height = (bitmap.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    Shelf& shelf = _openShelves[height];
    // A new Shelf counts as full, so the first glyph of a height opens a row here.
    if (shelf.filled + bitmap.width > kSide) {
        if (_shelvedHeight + height > kSide) return nullptr;
        shelf = {.top = _shelvedHeight, .filled = 0};
        _shelvedHeight += height;
    }
    _texture.Write(bitmap, shelf.filled, shelf.top);
    if (_pixels) _pixels->Paste(bitmap, shelf.filled, shelf.top);
    const Vec2 place(shelf.filled, shelf.top);
    const Vec2 size(bitmap.width, bitmap.height);
    shelf.filled += bitmap.width;

    return &(_glyphs[key] = {{corner, corner + size}, {place / _texture.size, (place + size) / _texture.size}});
}

void GlyphAtlas::Clear() {
    // Pointers from Find end here; the old pixels stay until overwritten.
    _glyphs.clear();
    _openShelves.clear();
    _shelvedHeight = 0;
}

} // namespace Engine
