/*
 * Records review prompts and session times in persisted variables and decides whether a newer
 * application version is known.
 */
#include "framework/data/common_properties.h"

#include "engine/core/application.h"
#include "framework/utilities/date_utilities.h"
#include "framework/utilities/dotted_version.h"
#include "framework/utilities/string_helpers.h"

#include <algorithm>

namespace Extensions::Ostrovane::Data {

// Setting 5 and then 9 on an empty list gives ",5,9"; a repeated level is appended again.
void ReviewProperties::Set(int level) { _levels = fmt::format("{},{}", _levels.Text(), level); }

bool ReviewProperties::IsShowed(int level) const {
    // Whole entries are compared, so level 1 is not found in ",12".
    return std::ranges::count(StringHelpers::Split(_levels.Text(), ','), fmt::to_string(level)) > 0;
}

void CommonProperties::BeginSession() {
    BeginSessionTime = DateUtilities::NowTimestamp();
    // The first time is written just while it holds the unset mark, so later sessions leave it
    // alone.
    if (IsFirstSession()) FirstSessionTime = BeginSessionTime;
}

void CommonProperties::EndSession() { EndSessionTime = DateUtilities::NowTimestamp(); }

bool CommonProperties::RequiresUpgrade() {
    if (Version.IsEmpty()) Version = Application::Version();
    const auto known = DottedVersion::TryParse(Version.Text());
    // A version text that does not parse counts as no upgrade.
    return known && *known > DottedVersion::Running();
}

PropertyMap CommonProperties::ToProperties() const {
    PropertyMap properties;
    for (const CloudInt* counter : {&Deaths, &Wins, &Level}) properties[counter->Name()] = *counter->StringValue();
    return properties;
}

} // namespace Extensions::Ostrovane::Data
