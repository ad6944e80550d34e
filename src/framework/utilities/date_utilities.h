#pragma once

#include "engine/services/calendar.h"
#include "framework/framework.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

namespace Extensions::Ostrovane::Utilities {

/// Between dates and whole seconds since the start of 1970.
class DateUtilities {
public:
    /// The dates that the game counts with, from 1900 to the end of 2199: the milliseconds of a count of seconds near
    /// the 64-bit limit would overflow, and so would the nanoseconds of the system's clock, which printing a date
    /// passes through, beyond 1677 and 2262.
    static constexpr std::chrono::sys_seconds kEarliest = std::chrono::sys_days(std::chrono::year(1900) / 1 / 1);
    static constexpr std::chrono::sys_seconds kLatest =
        std::chrono::sys_days(std::chrono::year(2200) / 1 / 1) - std::chrono::seconds(1);

    /// Truncated toward zero, and held within the 32-bit range; the reading's zone is ignored.
    static int GetTotalSeconds(DateTime date) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
        return static_cast<int>(
            std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    /// Any count, such as a server's "timestamp", is held between `kEarliest` and `kLatest`.
    static DateTime FromTotalSeconds(std::int64_t seconds) {
        return DateTime(std::chrono::seconds(
            std::clamp(seconds, kEarliest.time_since_epoch().count(), kLatest.time_since_epoch().count())));
    }

    static int NowTimestamp() { return GetTotalSeconds(Calendar::UtcNow()); }
    /// What the local clock read at that moment.
    static DateTime ToTime(std::int64_t timestamp) { return Calendar::ToLocal(FromTotalSeconds(timestamp)); }

    /// On the same day of the calendar.
    static bool Equals(DateTime date1, DateTime date2) {
        return std::chrono::floor<std::chrono::days>(date1) == std::chrono::floor<std::chrono::days>(date2);
    }
};

} // namespace Extensions::Ostrovane::Utilities
