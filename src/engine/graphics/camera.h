#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

#include <vector>

namespace Engine {

struct ShakeSettings {
    float magnitude = 1;
    /// Roughly the swings in a second.
    float roughness = 5;
    /// Seconds.
    float fadeIn = 0;
    float fadeOut = 1;
    /// How much of the magnitude goes into moving along, and into turning about, each axis. The view is flat, so only
    /// moves along x and y and turns about z are seen.
    Vec3 positionInfluence{0.15f};
    Vec3 rotationInfluence{1};
};

/// The view of the world: centred on the origin, with y from -5 to 5. Only the picture of the world ever shakes; the
/// screens and the conversions below do not.
class Camera final : public Component, public Singleton<Camera> {
public:
    static constexpr float kHalfHeight = kReferenceSize.y / kPixelsPerUnit / 2;
    static constexpr float kHalfWidth = kReferenceSize.x / kPixelsPerUnit / 2;
    /// However many shakes overlap, no point of the screen is displaced by more than this share of its width.
    static constexpr float kShakeLimit = 0.015f;

    /// How far the picture of the world is from its rest.
    struct Tremor {
        Vec2 offset;
        float degrees = 0;
    };

    /// The screen, in reference pixels.
    static constexpr Vec2 PixelSize() { return kReferenceSize; }
    /// To reference pixels from the top left.
    static Vec2 WorldToScreen(Vec2 point) { return Vec2(kHalfWidth + point.x, kHalfHeight - point.y) * kPixelsPerUnit; }

    void Shake(const ShakeSettings& settings);
    Tremor CurrentTremor() const { return _tremor; }

private:
    struct RunningShake {
        ShakeSettings settings;
        float age = 0;
    };

    void OnCreate() override { BecomeInstance(); }
    void OnFrame() override;

    std::vector<RunningShake> _shakes;
    float _phase = 0; // shared by all shakes, so that a new one strengthens the motion and does not jerk it
    Tremor _tremor;
};

} // namespace Engine
