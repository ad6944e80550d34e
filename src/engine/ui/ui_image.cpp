/*
 * Draws a sprite or plain colour as one quad, as nine pieces or as a fan of triangles. Draw fits
 * the size, works out the filled area and picks one of the three. The helpers work in pixels from
 * the widget's centre, and the placement turns each corner into a screen point and supplies the
 * inherited tint.
 */
#include "engine/ui/ui_image.h"

#include "engine/ui/placement.h"

namespace Engine {

float UiImage::NaturalHeight(float width) const {
    return keepAspect && sprite ? width * sprite.Size().y / sprite.Size().x : sprite.Size().y;
}

void UiImage::Draw(Painter& painter, const Placement& placement) const {
    const float amount = Clamp01(fillAmount);
    if (color.a <= 0 || amount <= 0) return;
    if (fillsBars) painter.FillBars(sprite, placement.Bounds(), color * placement.tint);

    Vec2 size = placement.size;
    // The smaller ratio wins, so neither side overflows: a 200x100 sprite in a 100x100 widget is
    // drawn at 100x50.
    if (keepAspect && sprite) size = sprite.Size() * std::min(size.x / sprite.Size().x, size.y / sprite.Size().y);

    // Only the right edge moves with the fill: at 0.25 of a width of 100 the area runs from -50 to
    // -25.
    const Rect area{-size * 0.5f, size * Vec2(amount - 0.5f, 0.5f)};
    // A full radial image needs no sector and takes the ordinary ways below, where its border
    // counts again.
    if (fill == Fill::Radial && amount < 1) {
        DrawSector(painter, placement, size);
    } else if (border > 0 && sprite) {
        DrawSliced(painter, placement, area);
    } else {
        DrawPart(painter, placement, area, {Vec2(0), {amount, 1}});
    }
}

void UiImage::DrawPart(Painter& painter, const Placement& placement, Rect area, Rect part) const {
    Quad quad = Quad::Of(area);
    for (Vec2& corner : quad.corners) corner = placement.ToScreen(corner);
    painter.Draw(sprite, quad, color * placement.tint, blend, part);
}

void UiImage::DrawSliced(Painter& painter, const Placement& placement, Rect area) const {
    // In too low a widget the corners shrink whole, so that they stay round.
    const float fitting = std::min(border, area.Size().y / 2);
    // The width has its own limit, so that at a small fill the two ends meet instead of crossing:
    // with a border of 20, an area 30 wide gives each end 15.
    const Vec2 edge{std::min(fitting, area.Size().x / 2), fitting};
    // Taken from the full border even when the edge on screen is narrower, which squeezes the
    // corners instead of cropping them.
    const Vec2 cut = border / sprite.Size();
    const std::array lines{area.min, area.min + edge, area.max - edge, area.max};
    const std::array cuts{Vec2(0), cut, 1.0f - cut, Vec2(1)};

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            DrawPart(painter, placement, cell(lines), cell(cuts));
        }
    }
}

void UiImage::DrawSector(Painter& painter, const Placement& placement, Vec2 size) const {
    // `fraction` runs from -0.5 to 0.5 about the centre; adding 0.5 turns it into a position on
    // the sprite.
    const auto vertexAt = [&](Vec2 fraction) {
        return Vertex{placement.ToScreen(fraction * size), fraction + 0.5f, color * placement.tint};
    };
    const auto onEdge = [&](float degrees) {
        const Vec2 ray = Rotated({0, -1}, degrees);
        // Dividing by the larger component stretches the ray to the edge of the rectangle: at 45
        // degrees both are about 0.71 and become 0.5, the corner.
        return vertexAt(ray * 0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    };

    // Each eighth of a turn lies along one edge of the sprite.
    constexpr float kEighth = 45;
    // Needs no clamp, as Draw comes here only with a fill between 0 and 1. A fill of 0.3 ends at
    // 108 degrees, in triangles of 45, 45 and 18.
    const float end = fillAmount * 360;
    for (float start = 0; start < end; start += kEighth) {
        const std::array triangle{vertexAt(Vec2(0)), onEdge(start), onEdge(std::min(start + kEighth, end))};
        painter.DrawTriangles(sprite, triangle, blend);
    }
}

} // namespace Engine
