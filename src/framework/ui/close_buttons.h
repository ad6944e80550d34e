#pragma once

#include "framework/ui/base_button.h"
#include "framework/ui/base_menu.h"

namespace Extensions::Ostrovane::UI {

/// Goes back to the screen before.
class CloseOutButton final : public BaseButton {
public:
    Handle<BaseMenu> menu;

    void OnClick() override;
};

namespace Settings {

/// Leaves the settings and resumes the battle, as after a recovery.
class SettingsCloseButton final : public BaseButton {
public:
    void OnClick() override;
};

} // namespace Settings

using Settings::SettingsCloseButton;

} // namespace Extensions::Ostrovane::UI
