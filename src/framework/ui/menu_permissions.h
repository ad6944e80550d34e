#pragma once

#include "framework/ui/base_menu.h"

namespace Extensions::Ostrovane::UI {

/// Explains the tracking permission on platforms that ask for one. None of ours does.
class MenuPermissions final : public BaseMenu {
public:
    static constexpr std::string_view NAME = "MENU_PERMISSIONS";
    static constexpr std::string_view PATH = "Ostrovane/iOS/Menu_Permissions";

    static bool TryShow() { return false; }

    std::string_view Name() const override { return NAME; }
};

class IOS_PermissionsContextScreenManager final : public Component {
public:
    static constexpr std::string_view EVENT_CLOSED = "IOS_TRACKING_PERMISSIONS_CLOSED";

private:
    void OnStart() override { Log::Info("the tracking-permission status is skipped: the platform is not iOS"); }
};

} // namespace Extensions::Ostrovane::UI
