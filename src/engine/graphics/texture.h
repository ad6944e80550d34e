#pragma once

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

struct Bitmap;

/// Refers to a smoothly scaled texture, which its renderer owns.
struct Texture {
    SDL_Texture* native = nullptr;
    Vec2 size;
    bool opaque = false;

    /// Throws when the renderer refuses.
    static Texture Create(SDL_Renderer* renderer, int width, int height);
    void Write(const Bitmap& bitmap, int left = 0, int top = 0) const;
};

} // namespace Engine
