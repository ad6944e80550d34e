#pragma once

#include "engine/core/run_state.h"

#include <cstdint>

namespace Engine {

/// The game's clock: it moves only with the frames, and the time scale stretches it. For dates, see `Calendar`.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    /// Real seconds.
    static constexpr float kFrameLength = 1.0f / kFramesPerSecond;
    static constexpr float kDefaultStepLength = 0.02f;

    /// Scaled seconds of this frame; inside a physics step, of that step.
    static float Delta() { return Get().inStep ? Get().stepTaken : Get().frameDelta; }
    /// Scaled seconds since the start.
    static double Now() { return Get().now; }
    static std::int64_t Frame() { return Get().frame; }
    static std::int64_t Step() { return Get().step; }
    static bool InStep() { return Get().inStep; }
    /// How far the frame lies between the last physics step and the next, from 0 to 1.
    static float StepFraction();

    static float Scale() { return Get().scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale);
    static float StepLength() { return Get().stepLength; }
    static void SetStepLength(float seconds);

private:
    friend class Runtime;

    struct State {
        double now = 0;
        double unstepped = 0; // scaled seconds that physics has yet to cover
        std::int64_t frame = 0;
        std::int64_t step = 0;
        float scale = 1;
        float frameDelta = kFrameLength;
        float stepLength = kDefaultStepLength;
        float stepTaken = kDefaultStepLength;
        bool inStep = false;
    };

    static State& Get() { return RunState<State>(); }
    static void BeginFrame();
    /// Ends the step in progress, if any, and begins another if the frame has time left for one.
    static bool NextStep();
};

} // namespace Engine
