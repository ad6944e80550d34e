#include "engine/graphics/camera.h"

#include "engine/core/time.h"

#include <numbers>

namespace Engine {
namespace {

// The limit is shared between moving and turning, which displaces the corners most.
constexpr float kLimit = Camera::kShakeLimit * 2 * Camera::kHalfWidth;
constexpr float kMoveLimit = kLimit * 0.7f;
const float kTurnLimit = glm::degrees(kLimit * 0.3f / std::hypot(Camera::kHalfWidth, Camera::kHalfHeight));

float Strength(const ShakeSettings& settings, float age) {
    if (age < settings.fadeIn) return settings.magnitude * age / settings.fadeIn;
    const float left = 1 - (age - settings.fadeIn) / settings.fadeOut;
    return settings.magnitude * left * left * left;
}

/// Grows with `wanted` but never reaches the limit, so that a second shake is still felt and a tenth does no harm.
float Softened(float wanted, float limit) { return limit * wanted / (wanted + limit); }

/// Wanders smoothly between -1 and 1; each `pace` does so in its own way.
float Wobble(float phase, float pace) {
    const float angle = 2 * std::numbers::pi_v<float> * phase * pace;
    return 0.65f * std::sin(angle) + 0.35f * std::sin(angle * std::numbers::phi_v<float> + pace);
}

} // namespace

void Camera::Shake(const ShakeSettings& settings) { _shakes.push_back({settings}); }

void Camera::OnFrame() {
    for (RunningShake& shake : _shakes) shake.age += Time::Delta();
    std::erase_if(
        _shakes, [](const RunningShake& shake) { return shake.age >= shake.settings.fadeIn + shake.settings.fadeOut; });
    if (_shakes.empty()) {
        _tremor = {};
        _phase = 0;
        return;
    }

    Vec2 move;
    float turn = 0;
    float roughness = 0;
    for (const auto& [settings, age] : _shakes) {
        const float strength = Strength(settings, age);
        move += Vec2(settings.positionInfluence) * strength;
        turn += settings.rotationInfluence.z * strength;
        roughness = std::max(roughness, settings.roughness);
    }
    _phase += roughness * Time::Delta();
    const Vec2 reach = Direction(move) * Softened(glm::length(move), kMoveLimit);
    _tremor = {reach * Vec2(Wobble(_phase, 1.13f), Wobble(_phase, 1.41f)),
               Softened(std::abs(turn), kTurnLimit) * Wobble(_phase, 0.83f)};
}

} // namespace Engine
