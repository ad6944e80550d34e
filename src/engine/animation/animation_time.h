#pragma once

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace Engine {

/// Frames add up to a little less than the time that they stand for; an animation this near its end is over.
inline constexpr float kAnimationTolerance = 1e-4f;

/// The seconds by which an animation moves in this frame.
inline float AnimationDelta(bool unscaled) {
    if (unscaled) return Time::kFrameLength;
    return Application::IsHeld() ? 0 : Time::Delta();
}

} // namespace Engine
