#pragma once

#include "engine/core/math.h"
#include "platform/headless/frame_calendar.h"
#include "platform/headless/recorded_audio.h"
#include "platform/journal.h"
#include "platform/local_device.h"
#include "platform/stand_ins/channel_stand_in.h"

namespace Platform {

struct HeadlessSettings : Settings {
    /// Where the calendar starts.
    DateTime now = std::chrono::sys_days(std::chrono::year(2024) / 3 / 7) + std::chrono::hours(12);
    std::chrono::seconds utcOffset{0};
    bool offline = false;
    /// Of the picture, in pixels.
    Vec2 size{540, 960};
};

/// The platform without a window, a loudspeaker or a clock of its own. Making one installs its services in the running
/// engine; from then on it is the way to steer them. Everything that is logged goes to the journal.
class Headless {
public:
    explicit Headless(const HeadlessSettings& settings);

    Handle<FrameCalendar> calendar;
    Handle<LocalDevice> device;
    Handle<RecordedAudio> audio;
    /// Its rewarded adverts wait to be ended.
    Handle<ChannelStandIn> channel;
};

} // namespace Platform
