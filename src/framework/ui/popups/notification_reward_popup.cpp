/*
 * Turns a reward event into an open popup, a "done" event that carries the amount, and a save
 * request.
 */
#include "framework/ui/popups/notification_reward_popup.h"

#include "framework/data/cloud.h"
#include "framework/utilities/format_number.h"

namespace Extensions::Ostrovane::UI::Notifications {

void NotificationRewardPopup::OnEnable() {
    BasePopup::OnEnable();
    ListenWhileEnabled(EVENT_NAME, &NotificationRewardPopup::Reward);
}

void NotificationRewardPopup::Reward(std::uint64_t coins) {
    coinsText->text = FormatNumber::ToKMB(coins);
    Show();
    // The listeners get the exact number, not the shortened text of the label.
    EventManager::EmitEvent(DONE_EVENT_NAME, Popups::CoinsMap{{Popups::kCoinsKey, coins}});
    Cloud::Storage().RequestSave();
}

} // namespace Extensions::Ostrovane::UI::Notifications
