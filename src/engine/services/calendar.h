#pragma once

#include "engine/services/service.h"

#include <chrono>

namespace Engine {

/// A reading of a clock with no zone attached: whoever holds one knows which clock it was taken on.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The date, the time of day and the time zone.
class Calendar : public Service<Calendar> {
public:
    static DateTime UtcNow() { return Get().ReadUtc(); }
    static DateTime LocalNow() { return ToLocal(UtcNow()); }
    static DateTime ToLocal(DateTime utc) { return utc + Get().OffsetAt(utc); }

private:
    virtual DateTime ReadUtc() const = 0;
    /// How far the local clock is ahead of UTC at that moment.
    virtual std::chrono::seconds OffsetAt(DateTime utc) const = 0;
};

} // namespace Engine
