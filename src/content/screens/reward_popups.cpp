/*
 * Builds the two popups that pay coins and the screen that asks for a rating. The popups come from
 * one template, which lays out the same panel for both and returns the popup component along with
 * the element for the amount. The callers then finish what differs: one writes its amount at once
 * from a constant, the other hands the element to its popup.
 */
#include "content/screens/reward_popups.h"

#include "framework/ui/popups/notification_reward_popup.h"
#include "framework/ui/popups/review.h"
#include "framework/ui/popups/sign_in.h"
#include "framework/utilities/format_number.h"

namespace Shardvane::Content {
namespace {

using namespace UI;

template <class Popup>
struct Made {
    Popup& popup;
    /// Where the coins are told.
    Element amount;
};

/// A popup's holder listens all the time; its container is what shows.
template <class Popup>
Made<Popup> AddPopup(Object& canvas, const std::string& name, Words title, Words text) {
    Object& holder = canvas.AddChild(name);
    holder.Add<Widget>(Vec2(kFill));
    auto& popup = holder.Add<Popup>();
    const Element screen = Screen(holder, name + "Container");
    popup.container = screen;
    const Element panel = Panel(screen, std::move(title), Theme::kGold);
    Showcase(panel, "Image/Rewards/coins_large", Theme::kGold, 260);
    Body(panel, std::move(text)).TextAligned(TextAlign::Centre);
    const Element amount = CoinAmount(Card(panel, "card_gold").Align(Anchor::kCentre), Theme::kHugeSize * 0.8f);
    // Both popups name this button alike, so the popup field is what ties it to its own one. The
    // chain ends in Add, which returns the component that has the field.
    PrimaryButton(panel, "CloseOutPopupButton", Translated("ui.popups.collect"), "check")
        .Width(kFill)
        .Add<Popups::CloseOutPopupButton>()
        .popup = popup;
    return {popup, amount};
}

} // namespace

void AddRewardPopups(Object& canvas) {
    const auto signIn = AddPopup<SignIn::SignInRewardPopup>(
        canvas, "SignInRewardPopup", Translated("ui.sign_in_reward.title"), Translated("ui.sign_in_reward.text"));
    // The gift label on the sign-in screen uses the same constant and format, so the two amounts
    // agree.
    signIn.amount.Part<Label>().text = FormatNumber::ToKMB(SignIn::SignInRewardPopup::SIGN_IN_COINS);
    const auto notification = AddPopup<Notifications::NotificationRewardPopup>(
        canvas, "NotificationRewardPopup", Translated("ui.notification_reward.title"),
        Translated("ui.notification_reward.text"));
    notification.popup.coinsText = notification.amount;
}

Handle<BaseMenu> AddReviewScreen(Object& canvas) {
    const Element screen = Screen(canvas, "Review");
    auto& menu = screen.Add<Review::MenuReview>();
    const Element panel = Panel(screen, Translated("ui.review.title"));
    Showcase(panel, "Image/Icons/star", Theme::kGold, 240);
    Body(panel, Translated("ui.review.text")).TextAligned(TextAlign::Centre);
    PrimaryButton(panel, "ReviewButton", Translated("ui.review.rate"), "star").Width(kFill).Add<Review::ReviewButton>();
    // With returns the button's element, where Add would return the component, so the menu's field
    // is set from the element.
    menu.later =
        QuietButton(panel, "LaterButton", Translated("ui.review.later")).Width(kFill).With<Review::LaterButton>();
    return menu;
}

} // namespace Shardvane::Content
