#pragma once

#include "engine/services/calendar.h"
#include "framework/framework.h"

#include <chrono>
#include <cstdint>

namespace Extensions::Ostrovane::Utilities {

/// Between dates and whole seconds since the start of 1970.
class DateUtilities {
public:
    /// Truncated toward zero; the reading's zone is ignored.
    static int GetTotalSeconds(DateTime date) {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count());
    }
    static DateTime FromTotalSeconds(std::int64_t seconds) { return DateTime(std::chrono::seconds(seconds)); }

    static int NowTimestamp() { return GetTotalSeconds(Calendar::UtcNow()); }
    /// What the local clock read at that moment.
    static DateTime ToTime(std::int64_t timestamp) { return Calendar::ToLocal(FromTotalSeconds(timestamp)); }

    /// On the same day of the calendar.
    static bool Equals(DateTime date1, DateTime date2) {
        return std::chrono::floor<std::chrono::days>(date1) == std::chrono::floor<std::chrono::days>(date2);
    }
};

} // namespace Extensions::Ostrovane::Utilities
