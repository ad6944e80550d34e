#include "engine/graphics/textures.h"

#include "engine/core/log.h"
#include "engine/graphics/bitmap.h"

#include <SDL.h>

namespace Engine {

Textures& Textures::Of(Display& display) {
    auto& textures = RunState<Textures>();
    if (textures._display.Get() != &display) {
        textures = {};
        textures._display = display;
    }
    return textures;
}

void Textures::Unload(Sprite sprite) {
    auto& textures = RunState<Textures>();
    if (!textures._display || sprite._source->index >= textures._sprites.size()) return;
    for (const Texture& texture : std::exchange(textures._sprites[sprite._source->index], {}).textures) {
        if (texture.native) SDL_DestroyTexture(texture.native);
    }
}

const Texture* Textures::For(Sprite sprite, float shrink) {
    // Smoothing looks at two pixels each way, so it begins to skip some as the shrink nears 2.
    constexpr float kGreatestShrink = 1.75f;
    std::size_t level = 0;
    for (; shrink > kGreatestShrink && level + 1 < kLevels; shrink /= 2) ++level;

    const std::size_t index = sprite._source->index;
    if (index >= _sprites.size()) _sprites.resize(index + 1);
    Levels& levels = _sprites[index];
    Texture& texture = levels.textures[level];
    if (!texture.native && !levels.damaged) {
        Guarded([&] { texture = Make(sprite, level); });
        levels.damaged = !texture.native;
    }
    return texture.native ? &texture : nullptr;
}

GlyphAtlas& Textures::Glyphs() {
    if (!_glyphs) _glyphs.emplace(_display->Renderer());
    return *_glyphs;
}

Texture Textures::Make(Sprite sprite, std::size_t level) const {
    Bitmap bitmap = Bitmap::Read(sprite._source->file);
    for (; level > 0; --level) bitmap = bitmap.Halved();
    bitmap.BleedColours();

    Texture texture = Texture::Create(_display->Renderer(), bitmap.width, bitmap.height);
    texture.Write(bitmap);
    texture.opaque = bitmap.IsOpaque();
    return texture;
}

} // namespace Engine
