#pragma once

#include "framework/data/base_properties.h"
#include "framework/data/cloud_variable.h"

namespace Extensions::Ostrovane::Data {

enum class TypeDailyBonusDay { NONE = -1, DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7 };

/// The player's streak of daily bonuses.
class DailyBonusProperties final : public BaseProperties {
    static constexpr std::string_view kSection = "DBS";

public:
    /// Stands in for the clock in a development environment.
    DateTime EditorDateNow = Calendar::LocalNow();
    CloudDateTime LastSeen{kSection, "TS", PersistenceType::Latest, Calendar::LocalNow() - std::chrono::days(1)};

    std::string PreviousDay() const { return _previousDay.Text(); }
    /// Also stamps `LastSeen`.
    void SetPreviousDay(std::string_view day);
    TypeDailyBonusDay PreviousDayType() const;

    DateTime Now() const;
    int DaysAgo() const;
    bool IsEnabled() const;

    /// The name of today's day. Asking after a missed day starts the streak again.
    std::string Day();
    TypeDailyBonusDay DayType();

    PropertyMap ToProperties() const override { return {}; }

private:
    CloudString _previousDay{kSection, "PD", PersistenceType::Latest, "NONE"};
};

} // namespace Extensions::Ostrovane::Data
