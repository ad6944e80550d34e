#pragma once

#include "engine/graphics/sprite.h"

#include <array>
#include <memory>
#include <span>

namespace Engine {

class Display;
class TextLayout;

enum class Blend { Normal, Additive };

/// Where the corners of a picture go: its top left, top right, bottom right and bottom left.
struct Quad {
    std::array<Vec2, 4> corners;

    static Quad Of(Rect rect) { return {{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}}; }
    /// Turned anticlockwise as the player sees it. A negative size mirrors the picture.
    static Quad Around(Vec2 centre, Vec2 size, float degrees = 0);
};

struct Vertex {
    Vec2 position;
    /// In fractions of the sprite, from its top left.
    Vec2 uv;
    Color color;
};

struct TextPaint {
    Color color;
    /// Its thickness as a share of the text's size; 0.06 is fine and 0.12 bold. It fades with the text.
    float outline = 0;
    Color outlineColor = Color::Hex(0x070a1c);
};

/// Draws one frame, in reference pixels, each thing over those before it. What is out of sight costs next to nothing,
/// and neighbours that share a sprite reach the renderer as one batch. An empty sprite draws plain colour.
class Painter {
public:
    static constexpr Rect kWholeSprite{Vec2(0, 0), Vec2(1, 1)};

    explicit Painter(Display& display);
    /// Hands the last batch to the renderer.
    ~Painter();

    /// `part` is in fractions of the sprite, from its top left.
    void Draw(Sprite sprite, const Quad& quad, Color tint = {}, Blend blend = Blend::Normal, Rect part = kWholeSprite);
    void Fill(Rect rect, Color color) { Draw({}, Quad::Of(rect), color); }
    /// Carries the sprite, dimmed, on into the bars beside the game's frame, as it is drawn in `drawn` (in reference
    /// pixels): at the same size and place, so that the bars line up with the frame, and beyond its own edges in
    /// mirrored copies. It carries on only along a direction in which it reaches across the whole frame, as a floor
    /// does sideways and a backdrop every way. An empty sprite gives plain colour over the whole bars. Nothing else
    /// ever reaches the bars.
    void FillBars(Sprite sprite, Rect drawn, Color tint = {});
    /// Three vertices each.
    void DrawTriangles(Sprite sprite, std::span<const Vertex> vertices, Blend blend = Blend::Normal);
    /// Puts the middle of the text at `centre`; `scale` is reference pixels to one unit of the layout.
    void DrawText(const TextLayout& text, Vec2 centre, const TextPaint& paint, float scale = 1, float degrees = 0);

    /// Until the matching `PopClip`, nothing is drawn outside `rect`, nor outside the clips already pushed.
    void PushClip(Rect rect);
    void PopClip();

    /// Where a point of the world is seen in this frame, with the camera's shake.
    Vec2 Project(Vec2 point) const;
    /// The same for a box, with its size in units of the world.
    Quad Project(Vec2 centre, Vec2 size, float degrees) const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace Engine
