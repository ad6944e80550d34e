/*
 * Reads the current time from the system clock in whole milliseconds, and looks up the local
 * zone's offset for the moment asked about, so summer time follows that date and not today's.
 */
#pragma once

#include "engine/services/calendar.h"

#include <ctime>

namespace Platform {

/// The machine's clock and time zone.
class SystemCalendar final : public Engine::Calendar {
public:
    Engine::DateTime ReadUtc() const override {
        return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    }

    std::chrono::seconds OffsetAt(Engine::DateTime utc) const override {
        // Rounds down, so half a second before 1970 becomes -1 and not 0.
        const std::time_t moment = std::chrono::floor<std::chrono::seconds>(utc).time_since_epoch().count();
        std::tm local{};
        return std::chrono::seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
    }
};

} // namespace Platform
