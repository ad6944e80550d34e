#pragma once

#include "framework/ui/popups/base_popup.h"

namespace Extensions::Ostrovane::UI::Popups {

/// Tells the player that a newer version is out.
class InstallUpdatePopup final : public BasePopup {
public:
    static constexpr std::string_view NAME = "INSTALL_UPDATE_POPUP";
    static constexpr std::string_view EVENT_NAME = "POPUP_INSTALL_UPDATE";

    std::string_view Name() const override { return NAME; }

private:
    void OnEnable() override;
};

/// Opens the game's store page and closes the popup.
class InstallUpdateButton final : public BaseButton {
public:
    Handle<BasePopup> popup;

    void OnClick() override;
};

/// Leads to the newer version, and is there only while one is known.
class ApplicationUpgradeButton final : public BaseButton {
public:
    void OnClick() override;

private:
    void OnCreate() override;
};

} // namespace Extensions::Ostrovane::UI::Popups
