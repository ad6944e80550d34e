#pragma once

#include "framework/ui/base_menu.h"
#include "framework/ui/popups/base_popup.h"

namespace Extensions::Ostrovane::UI::SignIn {

class SignInMenu final : public BaseMenu {
public:
    static constexpr std::string_view NAME = "SIGN_IN_MENU";

    std::string_view Name() const override { return NAME; }
};

/// Opens the sign-in screen.
class SignInButton final : public BaseButton {
public:
    void OnClick() override;
};

/// Pays for the player's first sign-in, and for no later one.
class SignInRewardPopup final : public Popups::BasePopup {
public:
    static constexpr std::string_view NAME = "SIGIN_REWARD_POPUP";
    static constexpr std::string_view EVENT_NAME = "POPUP_SIGN_IN_REWARD";
    static constexpr std::uint64_t SIGN_IN_COINS = 10000;

    std::string_view Name() const override { return NAME; }

private:
    void OnEnable() override;
    void Reward();
};

/// Advertises the sign-in reward until it has been paid.
class SignInRewardContainer final : public ListeningComponent {
public:
    /// Carries a `CoinsMap`.
    static constexpr std::string_view DONE_EVENT_NAME = "POPUP_REWARD_SIGN_IN_DONE";

private:
    void OnEnable() override;
    void Hide() { Owner().SetActive(false); }
};

} // namespace Extensions::Ostrovane::UI::SignIn
