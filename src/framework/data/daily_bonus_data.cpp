/*
 * Works out one tile's state, reward and texts from the shared streak and the player's level.
 */
#include "framework/data/daily_bonus_data.h"

#include "framework/data/with_properties.h"
#include "framework/localization/strings.h"
#include "framework/utilities/format_number.h"

namespace Extensions::Ostrovane::Data {

TypeDailyBonusState DailyBonusData::State() const {
    DailyBonusProperties& streak = WithProperties::DailyBonus();
    if (streak.IsEnabled() && streak.DayType() == day) return TypeDailyBonusState::ACTIVE;
    // While the bonus is not enabled `DayType` answers DAY_1, so that tile is DONE and the later
    // ones NORMAL.
    return streak.DayType() < day ? TypeDailyBonusState::NORMAL : TypeDailyBonusState::DONE;
}

std::uint64_t DailyBonusData::Bonus() const {
    // Level 10 on DAY_3 gives 10 * 3 * 5000 = 150000. The clamp keeps a negative level from
    // wrapping into a huge unsigned amount, and the 64-bit level makes the whole product 64-bit.
    const std::int64_t level = std::max(WithProperties::Common().Level.Value, 0);
    return static_cast<std::uint64_t>(level * (static_cast<int>(day) + 1) * MULT);
}

std::string DailyBonusData::BonusText() const { return FormatNumber::ToKMB(Bonus()); }

std::string DailyBonusData::DayText() const { return Strings::T(fmt::format("ui.daily_bonus.{}", DayName())); }

void MockDailyBonusMenu::OnCreate() {
    constexpr int kLevel = 100;
    WithProperties::Common().Level = kLevel;
}

} // namespace Extensions::Ostrovane::Data
