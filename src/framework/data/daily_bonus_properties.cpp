/*
 * Derives today's bonus day from the last day recorded and the time since it was stamped.
 * `SetPreviousDay` moves both together, and the rest is computed from them on request, with
 * `DayType` also ending a streak that has lapsed.
 */
#include "framework/data/daily_bonus_properties.h"

#include "engine/services/device.h"
#include "framework/data/with_properties.h"
#include "framework/utilities/enum_parser.h"

namespace Extensions::Ostrovane::Data {

void DailyBonusProperties::SetPreviousDay(std::string_view day) {
    _previousDay = day;
    LastSeen = Now();
}

TypeDailyBonusDay DailyBonusProperties::PreviousDayType() const {
    return EnumParser::Try<TypeDailyBonusDay>(PreviousDay());
}

DateTime DailyBonusProperties::Now() const { return Device::Get().IsEditor() ? EditorDateNow : Calendar::LocalNow(); }

int DailyBonusProperties::DaysAgo() const {
    // Counts full 24-hour spans, not calendar dates: 23 hours give 0 and 47 hours give 1.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(Now() - LastSeen.Value).count());
}

bool DailyBonusProperties::IsEnabled() const {
    return WithProperties::Cloud().NoDateTimeTricks() &&
           (DaysAgo() == 1 || PreviousDayType() == TypeDailyBonusDay::NONE);
}

std::string DailyBonusProperties::Day() { return std::string(NameOf(DayType())); }

TypeDailyBonusDay DailyBonusProperties::DayType() {
    using enum TypeDailyBonusDay;
    if (!IsEnabled()) {
        // Recording NONE lifts the one-day condition, so the next call can find the bonus enabled.
        if (DaysAgo() > 1) SetPreviousDay(NameOf(NONE));
        return DAY_1;
    }
    const TypeDailyBonusDay previous = PreviousDayType();
    // NONE leads to DAY_1 and DAY_7 wraps round to it; otherwise the next day follows, as DAY_3
    // after DAY_2.
    if (previous < DAY_1 || previous >= DAY_7) return DAY_1;
    return static_cast<TypeDailyBonusDay>(static_cast<int>(previous) + 1);
}

} // namespace Extensions::Ostrovane::Data
