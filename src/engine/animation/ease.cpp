/*
 * Computes easing curves. Eased answers the two ends itself, and in between calls a starting curve
 * directly or through a helper that turns it round.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Each curve is written as it starts, and turned round for the other forms.
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
// 2 to the power 10 is 1024, so the subtraction and the division bring the ends to 0 and 1.
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }
// Dips below 0 first: at 0.5 it gives 0.25 * (1.35 - 1.70), about -0.09.
float Back(float t) {
    constexpr float kPull = 1.70158f; // overshoots by a tenth
    return t * t * ((kPull + 1) * t - kPull);
}

float Out(float (*curve)(float), float t) { return 1 - curve(1 - t); }
// For Quad at 0.75, the second half gives 1 - 0.25 / 2 = 0.875.
float InOut(float (*curve)(float), float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; }

} // namespace

float Eased(Ease ease, float fraction) {
    // Also catches fractions outside 0 to 1, and keeps the curves' rounding away from the ends.
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return Quad(fraction);
    case Ease::OutQuad: return Out(Quad, fraction);
    case Ease::InOutQuad: return InOut(Quad, fraction);
    case Ease::OutCubic: return Out(Cubic, fraction);
    case Ease::InOutSine: return InOut(Sine, fraction);
    case Ease::OutExpo: return Out(Expo, fraction);
    case Ease::InOutExpo: return InOut(Expo, fraction);
    case Ease::InBack: return Back(fraction);
    case Ease::OutBack: return Out(Back, fraction);
    }
    return fraction;
}

} // namespace Engine
