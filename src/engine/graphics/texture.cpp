#include "engine/graphics/texture.h"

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

void Texture::Write(const Bitmap& bitmap, int left, int top) const {
    const SDL_Rect place{left, top, bitmap.width, bitmap.height};
    SDL_UpdateTexture(native, &place, bitmap.pixels.data(), bitmap.Pitch());
}

} // namespace Engine
