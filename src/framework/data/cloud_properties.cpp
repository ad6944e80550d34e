#include "framework/data/cloud_properties.h"

#include "engine/services/device.h"
#include "framework/analytics/tracker.h"
#include "framework/utilities/date_utilities.h"

namespace Extensions::Ostrovane::Data {
namespace {

std::string FirstNotEmpty(std::initializer_list<const CloudString*> texts) {
    for (const CloudString* text : texts) {
        if (!text->IsEmpty()) return text->Text();
    }
    return {};
}

} // namespace

CloudProperties::CloudProperties()
    : DeviceID(Device::Get().UniqueIdentifier()), Platform(Device::Get().PlatformName()) {
    Tracker::Properties().push_back(this);
}

std::string CloudProperties::Email() const { return FirstNotEmpty({&FacebookEmail, &AppleEmail}); }

std::string CloudProperties::UserName() const {
    return FirstNotEmpty({&FacebookName, &GoogleName, &AppleName, &GameCenterName, &GooglePlayGamesName, &GuestName});
}

bool CloudProperties::NoDateTimeTricks() const {
    // Both on the local clock: against the date in UTC, an honest player would fail for some hours of every day.
    return ServerTime && DateUtilities::Equals(*ServerTime, Calendar::LocalNow());
}

PropertyMap CloudProperties::ToProperties() const {
    return {{"user_id", UserID.Text()}, {"device_id", DeviceID}, {"platform", Platform}};
}

} // namespace Extensions::Ostrovane::Data
