#include "engine/ui/label.h"

#include "engine/graphics/painter.h"
#include "engine/ui/placement.h"

namespace Engine {
namespace {

/// Pixels by which a text may exceed a widget that was measured for it, through rounding alone.
constexpr float kRounding = 0.5f;

float ScaleToFit(Vec2 size, Vec2 room) {
    const auto along = [&](int axis) { return size[axis] > room[axis] + kRounding ? room[axis] / size[axis] : 1.0f; };
    return std::min(along(kHorizontal), along(kVertical));
}

} // namespace

void Label::Draw(Painter& painter, const Placement& placement) const {
    const TextLayout& lines = Fitted(placement.size);
    const float fit = ScaleToFit(lines.Size(), placement.size);
    const float spare = (placement.size.x - lines.Size().x * fit) / 2;
    const float x = align == TextAlign::Left ? -spare : align == TextAlign::Right ? spare : 0;
    const float scale = std::min(std::abs(placement.scale.x), std::abs(placement.scale.y));
    painter.DrawText(lines, placement.ToScreen({x, 0}), {color * placement.tint, outline, outlineColor}, fit * scale,
                     placement.rotation);
}

Vec2 Label::DrawnSize(Vec2 room) const {
    const Vec2 natural = Fitted(room).Size();
    return natural * ScaleToFit(natural, room);
}

TextFormat Label::Format(float wrapWidth) const {
    return {.size = size, .weight = weight, .align = align, .wrapWidth = wrapWidth};
}

const TextLayout& Label::Set(Cache& cache, float wrapWidth) const {
    const TextFormat format = Format(wrapWidth);
    if (cache.text != text || cache.format != format) cache = {text, format, wrapWidth, TextLayout(text, format)};
    return cache.layout;
}

const TextLayout& Label::SetWithin(Cache& cache, float width) const {
    const TextLayout& whole = Set(_unwrapped, 0);
    if (!wrap || whole.Size().x <= width + kRounding) return whole;
    if (cache.text == text && cache.room == width && cache.format == Format(cache.format.wrapWidth)) {
        return cache.layout;
    }

    // The narrowest width that still takes no more lines than the whole width does, to a tenth of a pixel.
    const int lines = TextLayout(text, Format(width)).LineCount();
    float narrow = whole.Size().x / static_cast<float>(lines);
    float wide = width;
    while (wide - narrow > 0.1f) {
        const float middle = (narrow + wide) / 2;
        (TextLayout(text, Format(middle)).LineCount() > lines ? narrow : wide) = middle;
    }
    cache = {text, Format(wide), width, TextLayout(text, Format(wide))};
    return cache.layout;
}

const TextLayout& Label::Fitted(Vec2 room) const {
    const TextLayout& lines = SetWithin(_wrapped, room.x);
    if (!wrap || room.y <= 0 || lines.Size().y <= room.y + kRounding) return lines;
    // Smaller letters make for longer lines and fewer of them, so the area that a text needs goes with the square.
    return SetWithin(_shrunk, room.x * std::sqrt(lines.Size().y / room.y));
}

} // namespace Engine
