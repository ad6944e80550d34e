#pragma once

#include "framework/framework.h"
#include "online/network/records.h"

namespace Extensions::Ostrovane::UI::Popups {

/// Asks the web service, once a scene, whether a newer version of the game must be installed, and then shows the
/// update popup: once for each newer version that the service announces.
class ApplicationUpgradesManager final : public Component, public Singleton<ApplicationUpgradesManager> {
private:
    void OnCreate() override { BecomeInstanceIfFirst(); }
    void OnStart() override;

    void Check(std::optional<Network::AppResponse> response, std::optional<std::string> error);
};

} // namespace Extensions::Ostrovane::UI::Popups
