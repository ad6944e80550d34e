/*
 * Moves the clock by one scaled frame at a time and cuts the gathered time into physics steps, of
 * which NextStep takes one per call until it returns false.
 */
#include "engine/core/time.h"

#include "engine/core/math.h"

namespace Engine {

float Time::StepFraction() { return Clamp01(static_cast<float>(Get().unstepped) / Get().stepLength); }

void Time::SetScale(float scale) { Get().scale = std::max(scale, 0.0f); }

void Time::SetStepLength(float seconds) {
    constexpr float kShortestStep = 0.0001f;
    Get().stepLength = std::max(seconds, kShortestStep);
}

void Time::BeginFrame() {
    State& state = Get();
    ++state.frame;
    state.frameDelta = kFrameLength * state.scale;
    state.now += state.frameDelta;
    state.unstepped += state.frameDelta;
}

bool Time::NextStep() {
    State& state = Get();
    // The call that finds too little time clears the flag, which returns Delta to the frame's
    // length. With steps of 0.02, a gathered 0.033 gives one step and leaves 0.013.
    state.inStep = state.unstepped >= state.stepLength;
    if (state.inStep) {
        ++state.step;
        state.stepTaken = state.stepLength;
        state.unstepped -= state.stepLength;
    }
    return state.inStep;
}

} // namespace Engine
