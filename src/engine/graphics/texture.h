#pragma once

#include "engine/core/math.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

struct Bitmap;

/// Refers to a smoothly scaled texture, which its renderer owns.
struct Texture {
    SDL_Texture* native = nullptr;
    Vec2 size;
    bool opaque = false;
    /// Its pixels, kept where the renderer draws in software, to be copied straight onto what it draws on.
    std::shared_ptr<const Bitmap> picture;

    /// Throws when the renderer refuses.
    static Texture Create(SDL_Renderer* renderer, int width, int height);
    void Write(const Bitmap& bitmap, int left = 0, int top = 0) const;
};

} // namespace Engine
