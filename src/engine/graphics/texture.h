#pragma once

#include "engine/core/math.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

struct Bitmap;

/// Refers to a smoothly scaled texture, which its renderer owns. Where the renderer draws in software, the picture's
/// pixels are kept instead, to be copied straight onto what it draws on, and the renderer's own copy of them is made
/// only if the renderer is asked to draw it: most pictures never are, and holding both would take twice the memory.
struct Texture {
    /// Null until it is made, or for plain colour.
    mutable SDL_Texture* native = nullptr;
    Vec2 size;
    bool opaque = false;
    std::shared_ptr<const Bitmap> picture;

    /// The renderer's texture, at once. Throws when the renderer refuses.
    static Texture Create(SDL_Renderer* renderer, int width, int height);
    /// Only the pixels, for a renderer that draws in software.
    static Texture Keeping(std::shared_ptr<const Bitmap> picture);

    /// Whether it holds a picture; one that holds none draws plain colour.
    explicit operator bool() const { return native || picture; }
    /// The renderer's texture, made from the picture the first time it is needed. Null for plain colour, and where the
    /// renderer refuses.
    SDL_Texture* Native(SDL_Renderer* renderer) const;
    /// Writes the pixels into the renderer's texture, if it has been made.
    void Write(const Bitmap& bitmap, int left = 0, int top = 0) const;
};

} // namespace Engine
