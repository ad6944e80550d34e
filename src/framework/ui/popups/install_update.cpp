/*
 * Opens the popup on an event and sends the player to a store or upgrade address from its buttons.
 */
#include "framework/ui/popups/install_update.h"

#include "engine/services/device.h"
#include "framework/data/global_properties.h"
#include "framework/data/with_properties.h"

namespace Extensions::Ostrovane::UI::Popups {

void InstallUpdatePopup::OnEnable() {
    // The base still has to subscribe, or the events built from the popup's name would go unheard.
    BasePopup::OnEnable();
    ListenWhileEnabled(EVENT_NAME, &InstallUpdatePopup::Show);
}

void InstallUpdateButton::OnClick() {
    Device::Get().OpenUrl(GlobalProperties::GooglePlayApp());
    popup->Hide();
}

void ApplicationUpgradeButton::OnClick() { Device::Get().OpenUrl(GlobalProperties::UpgradeApp()); }

void ApplicationUpgradeButton::OnCreate() { Owner().SetActive(WithProperties::Common().RequiresUpgrade()); }

} // namespace Extensions::Ostrovane::UI::Popups
