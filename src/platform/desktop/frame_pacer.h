#pragma once

#include "engine/core/time.h"

#include <chrono>

namespace Platform {

/// Turns real time into game frames, 60 a second whatever the display's rate.
class FramePacer {
public:
    using Duration = std::chrono::duration<double>;

    /// How many frames to run now that this much more time has passed.
    int FramesDue(Duration passed);
    /// How long it will be before the next.
    Duration UntilNextFrame() const;

private:
    /// In frames; a little below zero after one that was run early. The first frame is due at once: the time before
    /// it was spent opening the window, not playing.
    double _owed = 1;
};

} // namespace Platform
