#include "platform/desktop/frame_pacer.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr FramePacer::Duration kFrame{1.0 / Engine::Time::kFramesPerSecond};
/// Further behind than this is a stall, which the game does not try to make up for.
constexpr double kMostFramesOwed = 6;
/// A frame may run this early, so that the jitter of a 60 Hz display never turns into none and then two.
constexpr double kDueAt = 0.75;

} // namespace

int FramePacer::FramesDue(Duration passed) {
    _owed += passed / kFrame;
    if (_owed > kMostFramesOwed) _owed = 1;
    const int frames = _owed < kDueAt ? 0 : std::max(1, static_cast<int>(_owed));
    _owed -= frames;
    return frames;
}

FramePacer::Duration FramePacer::UntilNextFrame() const { return kFrame * std::max(0.0, kDueAt - _owed); }

} // namespace Platform
