#pragma once

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float opacity = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255.0f; };
        return {channel(16), channel(8), channel(0), opacity};
    }

    constexpr Color WithAlpha(float opacity) const { return {r, g, b, opacity}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

/// Screens are laid out, and touches reported, in these pixels from the top left, whatever the window's size.
inline constexpr Vec2 kReferenceSize{1080, 1920};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T Lerp(T from, T to, float fraction) {
    return from + (to - from) * fraction;
}

constexpr Color Lerp(Color from, Color to, float fraction) {
    return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
            Lerp(from.a, to.a, fraction)};
}

/// At most `step` along the way to the target, landing on it exactly when it is that near.
template <class Vector>
Vector MoveTowards(Vector from, Vector target, float step) {
    const float distance = glm::distance(from, target);
    return distance <= step || distance == 0 ? target : from + (target - from) * (step / distance);
}

/// Equal but for rounding.
template <class Vector>
bool IsSame(Vector a, Vector b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

/// The unit vector along `vector`, or zero when it is too short to have a direction.
inline Vec2 Direction(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2{};
}

/// Turned anticlockwise.
inline Vec2 Rotated(Vec2 vector, float degrees) {
    if (degrees == 0) return vector;
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

} // namespace Engine
