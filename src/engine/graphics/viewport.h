#pragma once

#include "engine/core/math.h"

#include <array>

namespace Engine {

/// The game's 9:16 area, as large as fits in the middle of the output; the rest is bars, above and below it or at its
/// sides. It converts between the output's pixels and reference pixels, both from the top left. `Camera` leads on
/// from there to the world.
class Viewport {
public:
    explicit Viewport(Vec2 outputSize);

    /// That of the display; without one, the reference size itself.
    static Viewport Current();

    Vec2 OutputSize() const { return _outputSize; }
    /// In whole output pixels.
    Rect Area() const { return _area; }
    /// The output beside the area, in whole output pixels: above and below it, or to its left and right. Where the
    /// output has the game's shape, both are empty.
    std::array<Rect, 2> Bars() const;

    /// Output pixels to one reference pixel.
    float Scale() const { return _area.Size().y / kReferenceSize.y; }

    Vec2 ToPixels(Vec2 reference) const { return _area.min + reference * (_area.Size() / kReferenceSize); }
    /// A point on a bar lies outside the reference area.
    Vec2 FromPixels(Vec2 pixels) const { return (pixels - _area.min) / _area.Size() * kReferenceSize; }

    /// Fractions are of the whole output, bars included.
    Vec2 ToFraction(Vec2 reference) const { return ToPixels(reference) / _outputSize; }
    Vec2 FromFraction(Vec2 fraction) const { return FromPixels(fraction * _outputSize); }

private:
    Vec2 _outputSize;
    Rect _area;
};

} // namespace Engine
