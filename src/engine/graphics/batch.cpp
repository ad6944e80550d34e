#include "engine/graphics/batch.h"

namespace Engine {
namespace {

SDL_Color ToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * UINT8_MAX + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_BlendMode ModeOf(Blend blend) { return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

/// Neither turned nor mirrored.
bool IsUpright(const Quad& quad) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    return topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
           topRight.x == bottomRight.x && topLeft.x < topRight.x && topLeft.y < bottomLeft.y;
}

} // namespace

SDL_Rect ToWholePixels(Rect rect) {
    const auto nearest = [](float value) { return static_cast<int>(std::floor(value + 0.5f)); };
    const int left = nearest(rect.min.x);
    const int top = nearest(rect.min.y);
    return {left, top, nearest(rect.max.x) - left, nearest(rect.max.y) - top};
}

Batch::Batch(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Batch::AddQuad(const Texture& texture, const Quad& quad, Rect part, Color tint, Blend blend) {
    const bool covers = texture.opaque && tint.a >= 1 && blend == Blend::Normal;
    Use(texture.native, covers ? SDL_BLENDMODE_NONE : ModeOf(blend));
    const SDL_Color color = ToBytes(tint);
    if (_software && texture.native && IsUpright(quad) && part.min.x < part.max.x && part.min.y < part.max.y) {
        Copy(texture, {quad.corners[0], quad.corners[2]}, part, color);
        return;
    }

    const int first = static_cast<int>(_vertices.size());
    const Quad source = Quad::Of(part);
    for (std::size_t corner = 0; corner < quad.corners.size(); ++corner) {
        const Vec2 position = quad.corners[corner];
        const Vec2 uv = source.corners[corner];
        _vertices.push_back({{position.x, position.y}, color, {uv.x, uv.y}});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + corner);
}

void Batch::AddTriangle(const Texture& texture, const std::array<Vertex, 3>& corners, Blend blend) {
    Use(texture.native, ModeOf(blend));
    for (const auto& [position, uv, color] : corners) {
        _indices.push_back(static_cast<int>(_vertices.size()));
        // The renderer refuses a whole batch over a coordinate that rounding has pushed off the texture.
        _vertices.push_back({{position.x, position.y}, ToBytes(color), {Clamp01(uv.x), Clamp01(uv.y)}});
    }
}

void Batch::Flush() {
    if (_vertices.empty()) return;
    SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
    _vertices.clear();
    _indices.clear();
}

void Batch::Use(SDL_Texture* texture, SDL_BlendMode mode) {
    if (texture == _texture && mode == _mode) return;
    Flush();
    _texture = texture;
    _mode = mode;
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, mode);
    }
}

/// The software renderer would find the rectangle by itself, but it cuts off fractions and so opens seams.
void Batch::Copy(const Texture& texture, Rect target, Rect part, SDL_Color tint) {
    Flush();
    SDL_Rect from = ToWholePixels({part.min * texture.size, part.max * texture.size});
    from.w = std::max(from.w, 1);
    from.h = std::max(from.h, 1);
    const SDL_Rect to = ToWholePixels(target);
    SDL_SetTextureColorMod(texture.native, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.native, tint.a);
    SDL_RenderCopy(_renderer, texture.native, &from, &to);
}

} // namespace Engine
