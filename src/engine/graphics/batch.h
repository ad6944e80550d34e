#pragma once

#include "engine/graphics/painter.h"
#include "engine/graphics/texture.h"

#include <SDL.h>

#include <vector>

namespace Engine {

/// Gathers triangles, in output pixels, for as long as they share a texture and a way of blending, and hands them to
/// the renderer together. A texture that refers to nothing draws plain colour.
class Batch {
public:
    explicit Batch(SDL_Renderer* renderer);

    /// Without a graphics card, upright pictures are drawn much faster than turned ones.
    bool IsSoftware() const { return _software; }

    void AddQuad(const Texture& texture, const Quad& quad, Rect part, Color tint, Blend blend);
    void AddTriangle(const Texture& texture, const std::array<Vertex, 3>& corners, Blend blend);
    void Flush();

private:
    void Use(SDL_Texture* texture, SDL_BlendMode mode);
    void Copy(const Texture& texture, const Quad& quad, Rect part, SDL_Color tint);

    SDL_Renderer* _renderer;
    bool _software = false;
    SDL_Texture* _texture = nullptr;
    SDL_BlendMode _mode = SDL_BLENDMODE_INVALID;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

/// The nearest whole pixels, so that rectangles which touch still do.
SDL_Rect ToWholePixels(Rect rect);

} // namespace Engine
