#include "engine/graphics/painter.h"

#include "engine/graphics/batch.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/textures.h"
#include "engine/graphics/viewport.h"

#include <glm/common.hpp>

#include <algorithm>
#include <numbers>

namespace Engine {
namespace {

/// Fainter than this changes no pixel.
constexpr float kInvisible = 0.002f;

/// What a backdrop keeps of its brightness in the bars, so that the game's frame still reads as the frame.
constexpr float kBarsBrightness = 0.45f;

/// Turned anticlockwise as the player sees it, although y runs down.
Vec2 Turned(Vec2 vector, float degrees) { return Rotated(vector, -degrees); }

/// The next of a few sizes, four to each doubling, so that a text which grows and shrinks needs only those.
int SteppedSize(float pixelSize) {
    constexpr float kSteps = 4;
    return static_cast<int>(std::ceil(std::exp2(std::ceil(std::log2(pixelSize) * kSteps) / kSteps)));
}

} // namespace

Quad Quad::Around(Vec2 centre, Vec2 size, float degrees) {
    const Vec2 right = Turned({1, 0}, degrees);
    const Vec2 across = right * (size.x / 2);
    const Vec2 down = Vec2(-right.y, right.x) * (size.y / 2);
    return {{centre - across - down, centre + across - down, centre + across + down, centre - across + down}};
}

/// Everything in here is in output pixels.
struct Painter::State {
    explicit State(Display& display)
        : renderer(display.Renderer()), viewport(display.OutputSize()), textures(Textures::Of(display)),
          batch(renderer, display.SoftwarePixels()) {}

    SDL_Renderer* renderer;
    Viewport viewport;
    Textures& textures;
    Batch batch;
    std::vector<Rect> clips{viewport.Area()};
    Camera::Tremor tremor;

    Quad ToPixels(Quad quad) const {
        for (Vec2& corner : quad.corners) corner = viewport.ToPixels(corner);
        return quad;
    }

    bool IsInSight(const Quad& quad) const {
        const auto& [a, b, c, d] = quad.corners;
        const Vec2 from = glm::max(glm::min(glm::min(a, b), glm::min(c, d)), clips.back().min);
        const Vec2 to = glm::min(glm::max(glm::max(a, b), glm::max(c, d)), clips.back().max);
        return from.x < to.x && from.y < to.y;
    }

    /// Null for a damaged sprite.
    const Texture* TextureOf(Sprite sprite, float shrink) const {
        static const Texture kPlain;
        return sprite ? textures.For(sprite, shrink) : &kPlain;
    }

    const GlyphAtlas::Glyph* GlyphOf(const GlyphAtlas::Key& key) {
        GlyphAtlas& atlas = textures.Glyphs();
        if (const auto* glyph = atlas.Find(key)) return glyph;
        batch.Flush();
        atlas.Clear();
        return atlas.Find(key);
    }

    /// The software renderer draws upright copies many times faster than turned triangles, so where the engine cannot
    /// draw on its pixels itself (the canvas turns copies as quickly as it lays them upright), a small sprite that is
    /// turned is drawn as a copy of itself turned beforehand, to the nearest of a fine set of angles. False where that
    /// cannot stand for it: a part of a sprite, a mirrored or stretched one, or one too large to keep in every turn.
    bool DrawTurned(Sprite sprite, const Texture& upright, const Quad& target, float shrink, Color tint, Blend blend) {
        const Vec2 across = target.corners[1] - target.corners[0];
        const Vec2 down = target.corners[3] - target.corners[0];
        if (!batch.IsSoftware() || batch.HasCanvas() || (across.y == 0 && down.x == 0)) return false;
        if (glm::dot(Direction({-across.y, across.x}), Direction(down)) < 0.9999f) return false;
        const float zoom = glm::length(across) / upright.size.x;
        if (std::abs(glm::length(down) / upright.size.y - zoom) > 0.02f * zoom) return false;

        const float turns = std::atan2(across.y, across.x) / (2 * std::numbers::pi_v<float>);
        const auto step = static_cast<int>(std::lround(turns * Textures::kTurns));
        const Texture* turned = textures.Turned(sprite, shrink, step);
        if (!turned) return false;
        const Vec2 centre = (target.corners[0] + target.corners[2]) / 2.0f;
        const Vec2 half = turned->size * zoom / 2.0f;
        batch.AddQuad(*turned, Quad::Of({centre - half, centre + half}), kWholeSprite, tint, blend);
        return true;
    }

    /// Software scales a large picture slowly every time, so one drawn upright at a steady size is drawn from a copy of
    /// itself at that size, in whole pixels. As it moves, it keeps that size instead of the one that rounding its
    /// edges would give, which changes by a pixel now and then.
    const Texture* AtDrawnSize(Sprite sprite, const Texture& texture, Quad& target, float shrink) {
        constexpr float kLeastArea = 96 * 96;
        const Vec2 across = target.corners[1] - target.corners[0];
        const Vec2 down = target.corners[3] - target.corners[0];
        if (!batch.HasCanvas() || across.y != 0 || down.x != 0 || across.x <= 0 || down.y <= 0) return &texture;
        const Vec2 size = glm::round(Vec2(across.x, down.y));
        if (size.x * size.y < kLeastArea) return &texture;
        const Texture* sized = size == texture.size ? &texture : textures.Sized(sprite, shrink, glm::ivec2(size));
        if (!sized) return &texture;
        const Vec2 topLeft = glm::round(target.corners[0]);
        target = Quad::Of({topLeft, topLeft + size});
        return sized;
    }

    void ApplyClip() { batch.Clip(ToWholePixels(clips.back())); }
};

Painter::Painter(Display& display) : _state(std::make_unique<State>(display)) {
    _state->ApplyClip();
    if (const auto camera = Camera::Instance()) _state->tremor = camera->CurrentTremor();
    // A fraction of a degree is not worth taking the whole world off the fast path.
    if (_state->batch.IsSoftware()) _state->tremor.degrees = 0;
}

Painter::~Painter() {
    _state->batch.Flush();
    SDL_RenderSetClipRect(_state->renderer, nullptr);
}

void Painter::Draw(Sprite sprite, const Quad& quad, Color tint, Blend blend, Rect part) {
    Quad target = _state->ToPixels(quad);
    if (tint.a < kInvisible || !_state->IsInSight(target)) return;

    const Vec2 drawn(glm::distance(target.corners[0], target.corners[1]),
                     glm::distance(target.corners[0], target.corners[3]));
    const Vec2 shrink = glm::abs(part.Size()) * sprite.Size() / drawn;
    const float least = std::min(shrink.x, shrink.y);
    if (const Texture* texture = _state->TextureOf(sprite, least)) {
        const bool whole = part.min == kWholeSprite.min && part.max == kWholeSprite.max;
        if (whole && sprite && _state->DrawTurned(sprite, *texture, target, least, tint, blend)) return;
        if (whole && sprite) texture = _state->AtDrawnSize(sprite, *texture, target, least);
        _state->batch.AddQuad(*texture, target, {glm::clamp(part.min, 0.0f, 1.0f), glm::clamp(part.max, 0.0f, 1.0f)},
                              tint, blend);
    }
}

void Painter::FillBars(Sprite sprite, Rect drawn, Color tint) {
    const Viewport& viewport = _state->viewport;
    const auto bars = viewport.Bars();
    const auto isEmpty = [](const Rect& bar) { return bar.Size().x < 1 || bar.Size().y < 1; };
    if (tint.a < kInvisible || std::ranges::all_of(bars, isEmpty)) return;

    const Color dimmed = tint * Color{kBarsBrightness, kBarsBrightness, kBarsBrightness};
    _state->batch.Clip(ToWholePixels({Vec2(0), viewport.OutputSize()}));
    if (!sprite) {
        if (const Texture* plain = _state->TextureOf(sprite, 1)) {
            for (const Rect& bar : bars) {
                if (!isEmpty(bar)) _state->batch.AddQuad(*plain, Quad::Of(bar), kWholeSprite, dimmed, Blend::Normal);
            }
        }
        _state->ApplyClip();
        return;
    }
    // Whole pixels, so that the copies meet without a seam.
    const Rect picture{glm::round(viewport.ToPixels(drawn.min)), glm::round(viewport.ToPixels(drawn.max))};
    const Vec2 size = picture.Size();
    const Rect frame{viewport.ToPixels(Vec2(0)), viewport.ToPixels(kReferenceSize)};
    const Texture* texture = nullptr;
    float shrink = 1;
    if (size.x >= 1 && size.y >= 1) {
        const Vec2 shrinks = sprite.Size() / size;
        shrink = std::min(shrinks.x, shrinks.y);
        texture = _state->TextureOf(sprite, shrink);
    }
    if (!texture) {
        _state->ApplyClip();
        return;
    }
    const glm::bvec2 across{picture.min.x <= frame.min.x + 1 && picture.max.x >= frame.max.x - 1,
                            picture.min.y <= frame.min.y + 1 && picture.max.y >= frame.max.y - 1};
    // Software would scale and dim the same pixels every frame, so it copies them ready made.
    const bool software = _state->batch.HasCanvas();
    for (const Rect& bar : bars) {
        if (isEmpty(bar)) continue;
        const glm::ivec2 first =
            glm::mix(glm::ivec2(0), glm::ivec2(glm::floor((bar.min - picture.min) / size)), across);
        const glm::ivec2 last =
            glm::mix(glm::ivec2(0), glm::ivec2(glm::ceil((bar.max - picture.min) / size)) - 1, across);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                const Vec2 corner = picture.min + size * Vec2(column, row);
                const Rect piece{glm::max(bar.min, corner), glm::min(bar.max, corner + size)};
                if (piece.Size().x < 1 || piece.Size().y < 1) continue;
                // Every other copy is mirrored, so that each meets the next along the same edge of the picture.
                const glm::bvec2 mirrored{column % 2 != 0, row % 2 != 0};
                const Vec2 near = piece.min - corner;
                const Vec2 far = piece.max - corner;
                const Rect source{glm::mix(near, size - far, mirrored), glm::mix(far, size - near, mirrored)};
                const float left = mirrored.x ? piece.max.x : piece.min.x;
                const float right = mirrored.x ? piece.min.x : piece.max.x;
                const float top = mirrored.y ? piece.max.y : piece.min.y;
                const float bottom = mirrored.y ? piece.min.y : piece.max.y;
                const Quad quad{{Vec2(left, top), Vec2(right, top), Vec2(right, bottom), Vec2(left, bottom)}};
                const Rect placed{picture.min + source.min, picture.min + source.max};
                // Mirrored in its pixels, so that it is copied straight.
                if (const Texture* cut =
                        software ? _state->textures.Cut(sprite, shrink, picture, placed, kBarsBrightness, mirrored)
                                 : nullptr) {
                    _state->batch.AddQuad(*cut, Quad::Of(piece), kWholeSprite, tint, Blend::Normal);
                } else {
                    _state->batch.AddQuad(*texture, quad, {source.min / size, source.max / size}, dimmed,
                                          Blend::Normal);
                }
            }
        }
    }
    _state->ApplyClip();
}

void Painter::DrawTriangles(Sprite sprite, std::span<const Vertex> vertices, Blend blend) {
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        std::array corners{vertices[0], vertices[1], vertices[2]};
        for (Vertex& corner : corners) corner.position = _state->viewport.ToPixels(corner.position);
        const auto& [a, b, c] = corners;
        if (!_state->IsInSight({{a.position, b.position, c.position, c.position}})) continue;

        const float shrink = glm::length((a.uv - b.uv) * sprite.Size()) / glm::distance(a.position, b.position);
        if (const Texture* texture = _state->TextureOf(sprite, shrink)) {
            _state->batch.AddTriangle(*texture, corners, blend);
        }
    }
}

void Painter::DrawText(const TextLayout& text, Vec2 centre, const TextPaint& paint, float scale, float degrees) {
    const TextFormat& format = text.Format();
    const float zoom = scale * _state->viewport.Scale();
    const float pixelSize = format.size * zoom;
    const Vec2 middle = _state->viewport.ToPixels(centre);
    if (paint.color.a < kInvisible || !(pixelSize >= 1)) return;
    if (!_state->IsInSight(Quad::Around(middle, (text.Size() + format.size) * zoom, degrees))) return;

    // A text at rest is set pixel for pixel, as is any that software would otherwise scale letter by letter into a
    // ragged line. One in motion is scaled smoothly.
    const bool sharp =
        degrees == 0 && (scale == 1 || _state->batch.IsSoftware()) && pixelSize <= GlyphAtlas::kLargestSize;
    const int glyphSize =
        sharp ? static_cast<int>(std::lround(pixelSize)) : std::min(SteppedSize(pixelSize), GlyphAtlas::kLargestSize);
    const float glyphZoom = sharp ? 1 : pixelSize / static_cast<float>(glyphSize);

    const auto drawLetters = [&](float outline, Color color) {
        const int quarters = static_cast<int>(std::lround(Clamp01(outline) * static_cast<float>(glyphSize) * 4));
        for (const auto& [code, pen] : text.Letters()) {
            const auto* glyph = _state->GlyphOf({code, glyphSize, quarters, format.weight});
            if (!glyph) continue;
            Vec2 start = middle + Turned((pen - text.Size() / 2.0f) * zoom, degrees);
            if (sharp) start = glm::floor(start + 0.5f);
            const Quad quad = Quad::Around(start + Turned(glyph->box.Centre() * glyphZoom, degrees),
                                           glyph->box.Size() * glyphZoom, degrees);
            _state->batch.AddQuad(_state->textures.Glyphs().Sheet(), quad, glyph->part, color, Blend::Normal);
        }
    };
    // The outline lies under the whole letter, so it fades faster, or it would show through and muddy it.
    const float outlineOpacity = paint.outlineColor.a * paint.color.a * paint.color.a;
    if (paint.outline > 0) drawLetters(paint.outline, paint.outlineColor.WithAlpha(outlineOpacity));
    drawLetters(0, paint.color);
}

void Painter::PushClip(Rect rect) {
    const Rect outer = _state->clips.back();
    const Vec2 min = glm::max(_state->viewport.ToPixels(rect.min), outer.min);
    const Vec2 max = glm::min(_state->viewport.ToPixels(rect.max), outer.max);
    // The renderer takes a clip without area for no clip at all, so less than a pixel puts everything out of sight.
    const bool open = max.x - min.x >= 1 && max.y - min.y >= 1;
    _state->clips.push_back(open ? Rect{min, max} : Rect{outer.min, outer.min});
    _state->ApplyClip();
}

void Painter::PopClip() {
    _state->clips.pop_back();
    _state->ApplyClip();
}

Vec2 Painter::Project(Vec2 point) const {
    return Camera::WorldToScreen(Rotated(point, _state->tremor.degrees) + _state->tremor.offset);
}

Quad Painter::Project(Vec2 centre, Vec2 size, float degrees) const {
    return Quad::Around(Project(centre), size * kPixelsPerUnit, degrees + _state->tremor.degrees);
}

} // namespace Engine
