/*
 * Makes the data folder and installs the preferences, the channel and the analytics. The folder
 * comes first because `FilePreferences` is given it and reads its file on construction.
 */
#include "platform/shared_services.h"

#include "platform/preferences/file_preferences.h"
#include "platform/stand_ins/channel_stand_in.h"
#include "platform/stand_ins/recorded_analytics.h"

#include <fmt/core.h>

namespace Platform {
namespace {

void MakeDataFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    // A folder that already exists is not an error, so later starts pass here too.
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        throw std::runtime_error(fmt::format("cannot make the data folder {}: {}", folder.string(), failure.message()));
    }
}

} // namespace

void InstallSharedServices(const Settings& settings) {
    MakeDataFolder(settings.data);
    Preferences::Install<FilePreferences>(settings.data);
    ChannelSdk::Install<ChannelStandIn>();
    AnalyticsService::Install<RecordedAnalytics>();
}

} // namespace Platform
