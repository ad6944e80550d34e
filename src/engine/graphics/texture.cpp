/*
 * Makes textures in two forms: one that the renderer holds at once, and one that keeps the pixels
 * and gets its native texture on the first call of `Native`.
 */
#include "engine/graphics/texture.h"

#include "engine/core/log.h"
#include "engine/graphics/bitmap.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

Texture Texture::Create(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!native) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    return {native, Vec2(width, height)};
}

Texture Texture::Keeping(std::shared_ptr<const Bitmap> picture) {
    const Vec2 size(picture->width, picture->height);
    // Taken before the pointer is moved away below.
    const bool opaque = picture->IsOpaque();
    return {.size = size, .opaque = opaque, .picture = std::move(picture)};
}

SDL_Texture* Texture::Native(SDL_Renderer* renderer) const {
    if (native || !picture) return native;
    Guarded([&] {
        // `native` must be set first, as `Write` does nothing without it. When creation throws, it
        // stays null and the next call tries again. Once made, it is returned whatever renderer is
        // passed.
        native = Create(renderer, picture->width, picture->height).native;
        Write(*picture);
    });
    return native;
}

void Texture::Write(const Bitmap& bitmap, int left, int top) const {
    if (!native) return;
    const SDL_Rect place{left, top, bitmap.width, bitmap.height};
    SDL_UpdateTexture(native, &place, bitmap.pixels.data(), bitmap.Pitch());
}

} // namespace Engine
