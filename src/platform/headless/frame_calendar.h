#pragma once

#include "engine/core/time.h"
#include "engine/services/calendar.h"

namespace Platform {

/// A calendar that moves with the frames, those in which the game is held included, and when it is told to.
class FrameCalendar final : public Engine::Calendar {
public:
    FrameCalendar(Engine::DateTime start, std::chrono::seconds offset) : utcOffset(offset), _start(start) {}

    /// Forward or back.
    void Move(std::chrono::milliseconds distance) { _start += distance; }

    std::chrono::seconds utcOffset;

private:
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, Engine::Time::kFramesPerSecond>>;

    void Poll() override { ++_passed; }
    Engine::DateTime ReadUtc() const override {
        return _start + std::chrono::floor<std::chrono::milliseconds>(_passed);
    }
    std::chrono::seconds OffsetAt(Engine::DateTime /*utc*/) const override { return utcOffset; }

    Engine::DateTime _start;
    Frames _passed{0};
};

} // namespace Platform
