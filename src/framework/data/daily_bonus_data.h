#pragma once

#include "framework/data/daily_bonus_properties.h"

namespace Extensions::Ostrovane::Data {

/// A later day, today's, or one that has passed.
enum class TypeDailyBonusState { NORMAL, ACTIVE, DONE };

/// One day's tile of the daily-bonus screen.
class DailyBonusData final : public Component {
public:
    static constexpr int MULT = 5000;

    TypeDailyBonusDay day = TypeDailyBonusDay::DAY_1;

    TypeDailyBonusState State() const;
    /// In coins: it grows with the day and with the player's level.
    std::uint64_t Bonus() const;
    std::string BonusText() const;
    std::string_view DayName() const { return NameOf(day); }
    std::string DayText() const;
};

/// For trying the daily-bonus screen out with large amounts.
class MockDailyBonusMenu final : public Component {
    void OnCreate() override;
};

} // namespace Extensions::Ostrovane::Data
