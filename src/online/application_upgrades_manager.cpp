/*
 * Compares the version announced by the web service with the one kept in the cloud properties and
 * raises the update popup when it is newer. The kept version is first brought up to the running
 * one, then to the announced one, which stops the same announcement from being shown twice.
 */
#include "online/application_upgrades_manager.h"

#include "engine/services/device.h"
#include "framework/data/with_properties.h"
#include "framework/ui/popups/install_update.h"
#include "framework/utilities/dotted_version.h"
#include "online/network/endpoints.h"
#include "online/storage_manager.h"

namespace Extensions::Ostrovane::UI::Popups {

void ApplicationUpgradesManager::OnStart() {
    // Offline, there is nobody to ask.
    if (!Device::Get().IsNetworkReachable()) return;
    StartRoutine(Network::AppAPI::GetApp(BindTo(*this, &ApplicationUpgradesManager::Check)));
}

void ApplicationUpgradesManager::Check(std::optional<Network::AppResponse> response, std::optional<std::string> error) {
    if (!response) {
        if (error) Log::Error("{}", *error);
        return;
    }
    const DottedVersion running = DottedVersion::Running();
    Log::Info("[application.upgrades] version: {0} and application version: {1}", response->Version.value_or(""),
              running.ToString());
    // Without a version or the force flag there is nothing to demand.
    if (Network::IsEmpty(response->Version) || !response->ForceUpdateEnabled) return;

    Log::Info("[application.upgrades] would require to upgrade version: {0}", *response->Version);
    // A version that is no dotted number is a fault of the service's, which leaves the kept one alone.
    const auto offered = DottedVersion::TryParse(*response->Version);
    if (!offered) return Log::Error("[application.upgrades] the service's version is not a version number");

    CloudString& kept = WithProperties::Common().Version;
    const auto known = DottedVersion::TryParse(kept.Text());
    // Running 1.4, kept 1.2 and offered 1.5 make the kept version 1.4 here; 1.5 is newer, so it is
    // kept and the popup shows. At the next start 1.5 <= 1.5 ends the check.
    if (!known || running > *known) kept = running.ToString();
    if (*offered <= *DottedVersion::TryParse(kept.Text())) return;

    Log::Info("[application.upgrades] show alert to navigate for upgrade in the market");
    kept = offered->ToString();
    Data::StorageManager::RequestSave();
    EventManager::EmitEvent(InstallUpdatePopup::EVENT_NAME);
}

} // namespace Extensions::Ostrovane::UI::Popups
