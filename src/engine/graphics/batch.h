#pragma once

#include "engine/graphics/canvas.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/texture.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace Engine {

/// Gathers triangles, in output pixels, for as long as they share a texture and a way of blending, and hands them to
/// the renderer together. A texture that refers to nothing draws plain colour. Where the renderer draws in software on
/// `pixels`, copies of pictures, upright or turned, are written there directly.
class Batch {
public:
    Batch(SDL_Renderer* renderer, SDL_Surface* pixels);

    /// Without a graphics card, copies of pictures are drawn much faster than triangles.
    bool IsSoftware() const { return _software; }
    /// Copies are written straight onto the renderer's pixels.
    bool HasCanvas() const { return _canvas.has_value(); }

    void AddQuad(const Texture& texture, const Quad& quad, Rect part, Color tint, Blend blend);
    void AddTriangle(const Texture& texture, const std::array<Vertex, 3>& corners, Blend blend);
    void Flush();
    /// Nothing is drawn outside it from now on.
    void Clip(SDL_Rect clip);

private:
    void Use(SDL_Texture* texture, SDL_BlendMode mode);
    /// Hands the triangles gathered to the renderer.
    void SendVertices();
    /// Before the renderer draws again, what was copied onto the canvas is drawn there.
    void FinishCanvas();
    void Copy(const Texture& texture, const Quad& quad, Rect part, SDL_Color tint, SDL_BlendMode mode);

    SDL_Renderer* _renderer;
    bool _software = false;
    std::optional<Canvas> _canvas;
    /// The renderer may hold back what it was asked to draw, which must reach the pixels before the canvas writes.
    bool _rendererBehind = true;
    SDL_Texture* _texture = nullptr;
    SDL_BlendMode _mode = SDL_BLENDMODE_INVALID;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

/// The nearest whole pixels, so that rectangles which touch still do.
SDL_Rect ToWholePixels(Rect rect);

} // namespace Engine
