#pragma once

#include "framework/ui/popups/base_popup.h"

namespace Extensions::Ostrovane::UI::Notifications {

/// Shows the coins that a push message brought. They are paid when it opens, not when it is closed.
class NotificationRewardPopup final : public Popups::BasePopup {
public:
    static constexpr std::string_view NAME = "NOTIFICATION_REWARD_POPUP";
    /// Carries the coins as a `std::uint64_t`.
    static constexpr std::string_view EVENT_NAME = "POPUP_NOTIFICATION_REWARD";
    /// Carries a `CoinsMap`.
    static constexpr std::string_view DONE_EVENT_NAME = "POPUP_NOTIFICATION_REWARD_DONE";

    Handle<Label> coinsText;

    std::string_view Name() const override { return NAME; }

private:
    void OnEnable() override;
    void Reward(std::uint64_t coins);
};

} // namespace Extensions::Ostrovane::UI::Notifications
