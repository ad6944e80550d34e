#include "engine/graphics/batch.h"

#include <utility>

namespace Engine {
namespace {

SDL_Color ToBytes(Color color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * UINT8_MAX));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_BlendMode ModeOf(Blend blend) { return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

/// The software renderer smooths what it copies, but not its triangles. Turning a copy is slow there, so that is kept
/// for whole sprites of a size at which rough edges would show; the canvas turns any copy quickly.
bool IsBetterCopied(const Quad& quad, Rect part, bool onCanvas) {
    constexpr float kNoticeableWidth = 40;
    const Vec2 across = quad.corners[1] - quad.corners[0];
    const Vec2 down = quad.corners[3] - quad.corners[0];
    if (part.Size().x <= 0 || part.Size().y <= 0) return false;
    if (across.y == 0 && down.x == 0) return across.x > 0 && down.y > 0;
    const bool unmirroredRectangle = glm::dot(Direction({-across.y, across.x}), Direction(down)) > 0.9999f;
    return unmirroredRectangle && (onCanvas || (part.Size() == Vec2(1) && glm::length(across) >= kNoticeableWidth));
}

/// A turned rectangle as the renderers take one: its middle, half its width and height before it is turned about
/// that, and by how much, clockwise on the screen.
struct Turn {
    Vec2 centre;
    Vec2 half;
    float degrees;
};

Turn TurnOf(const Quad& quad) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    const Vec2 across = topRight - topLeft;
    return {(topLeft + bottomRight) / 2.0f, Vec2(glm::length(across), glm::distance(topLeft, bottomLeft)) / 2.0f,
            static_cast<float>(glm::degrees(std::atan2(across.y, across.x)))};
}

} // namespace

SDL_Rect ToWholePixels(Rect rect) {
    const auto nearest = [](float value) { return static_cast<int>(std::floor(value + 0.5f)); };
    const int left = nearest(rect.min.x);
    const int top = nearest(rect.min.y);
    return {left, top, nearest(rect.max.x) - left, nearest(rect.max.y) - top};
}

Batch::Batch(SDL_Renderer* renderer, SDL_Surface* pixels) : _renderer(renderer) {
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (SDL_Surface* canvas = _software ? Canvas::Usable(pixels) : nullptr) _canvas.emplace(*canvas);
}

void Batch::AddQuad(const Texture& texture, const Quad& quad, Rect part, Color tint, Blend blend) {
    const bool covers = texture.opaque && tint.a >= 1 && blend == Blend::Normal;
    const SDL_BlendMode mode = covers ? SDL_BLENDMODE_NONE : ModeOf(blend);
    const SDL_Color color = ToBytes(tint);
    if (_software && texture && IsBetterCopied(quad, part, _canvas && texture.picture)) {
        Copy(texture, quad, part, color, mode);
        return;
    }
    SDL_Texture* native = texture.Native(_renderer);
    if (texture && !native) return;
    Use(native, mode);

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
    SDL_Texture* native = texture.Native(_renderer);
    if (texture && !native) return;
    Use(native, ModeOf(blend));
    for (const auto& [position, uv, color] : corners) {
        _indices.push_back(static_cast<int>(_vertices.size()));
        // The renderer refuses a whole batch over a coordinate that rounding has pushed off the texture.
        _vertices.push_back({{position.x, position.y}, ToBytes(color), {Clamp01(uv.x), Clamp01(uv.y)}});
    }
}

void Batch::Flush() {
    SendVertices();
    FinishCanvas();
}

void Batch::SendVertices() {
    if (_vertices.empty()) return;
    FinishCanvas(); // what was copied before lies under these
    SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
    _rendererBehind = true;
    _vertices.clear();
    _indices.clear();
}

void Batch::FinishCanvas() {
    if (_canvas) _canvas->Finish();
}

void Batch::Clip(SDL_Rect clip) {
    // What is waiting on the canvas keeps the clip that it was copied under.
    SendVertices();
    SDL_RenderSetClipRect(_renderer, &clip);
    if (_canvas) _canvas->SetClip(clip);
}

void Batch::Use(SDL_Texture* texture, SDL_BlendMode mode) {
    if (texture == _texture && mode == _mode) return;
    SendVertices();
    _texture = texture;
    _mode = mode;
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, mode);
    }
}

void Batch::Copy(const Texture& texture, const Quad& quad, Rect part, SDL_Color tint, SDL_BlendMode mode) {
    SendVertices();
    SDL_Rect from = ToWholePixels({part.min * texture.size, part.max * texture.size});
    from.w = std::max(from.w, 1);
    from.h = std::max(from.h, 1);
    const Vec2 across = quad.corners[1] - quad.corners[0];
    const bool upright = across.y == 0 && across.x > 0;
    // A turn takes two square roots and an arctangent to work out, which the thousands of upright copies a frame do
    // without.
    const SDL_Rect uprightTo = upright ? ToWholePixels({quad.corners[0], quad.corners[2]}) : SDL_Rect{};
    if (_canvas && texture.picture) {
        if (std::exchange(_rendererBehind, false)) SDL_RenderFlush(_renderer);
        if (upright) {
            _canvas->Copy(texture.picture, from, uprightTo, tint, mode);
        } else {
            const auto [centre, half, degrees] = TurnOf(quad);
            const SDL_FRect to{centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
            _canvas->CopyTurned(texture.picture, from, to, degrees, tint, mode);
        }
        return;
    }

    SDL_Texture* native = texture.Native(_renderer);
    if (!native) return;
    Use(native, mode);
    FinishCanvas();
    _rendererBehind = true;
    SDL_SetTextureColorMod(native, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(native, tint.a);
    if (upright) {
        SDL_RenderCopy(_renderer, native, &from, &uprightTo);
        return;
    }
    const auto [centre, half, degrees] = TurnOf(quad);
    const SDL_Rect to = ToWholePixels({centre - half, centre + half});
    SDL_RenderCopyEx(_renderer, native, &from, &to, degrees, nullptr, SDL_FLIP_NONE);
}

} // namespace Engine
