/*
 * Builds the sign-in screen: a panel with its heading and text, the network buttons, a row for the
 * platform's account and a way back. The translation parts of the heading and text are kept while
 * the panel is laid out, because the account button further down is linked to them. The row's
 * group component is given its three buttons as they are made.
 */
#include "content/screens/sign_in_screen.h"

#include "content/kit/kit.h"
#include "framework/ui/close_buttons.h"
#include "framework/ui/popups/sign_in.h"
#include "framework/utilities/format_number.h"
#include "online/auth/auth_buttons.h"

namespace Shardvane::Content {
namespace {

using namespace Extensions::Ostrovane::Components;

/// On the corner of a sign-in button, the coins that the first sign-in pays, until they have been paid.
void SignInGift(const Element& button) {
    using UI::SignIn::SignInRewardPopup;
    // As a child of the button, the gift is hidden along with it when the build leaves that
    // network out.
    const Element gift = Pill(button).On(Anchor::kTopRight, {-60, 0}).With<UI::SignIn::SignInRewardContainer>();
    CoinAmount(gift, Theme::kCaptionSize).Part<Label>().text = FormatNumber::ToKMB(SignInRewardPopup::SIGN_IN_COINS);
}

} // namespace

Handle<BaseMenu> AddSignInScreen(Object& canvas) {
    const Element screen = Screen(canvas, "SignIn");
    auto& menu = screen.Add<UI::SignIn::SignInMenu>();

    const Element panel = Panel(screen, Translated("ui.sign_in.title"));
    auto& title = panel.Part<Extensions::Ostrovane::Translation>();
    Showcase(panel, "Image/Icons/user", Theme::kCyan, 240);
    auto& text = Body(panel, Translated("ui.sign_in.text"))
                     .TextAligned(TextAlign::Centre)
                     .Part<Extensions::Ostrovane::Translation>();

    // Each stays hidden unless the build initialises its network.
    PrimaryButton(panel, "GooglePlayGamesButton", Translated("ui.buttons.google"))
        .Width(kFill)
        .With<Auth::GooglePlayGamesButton>();
    // Only this button carries the gift, though the one above shows the same words. SignInGift
    // needs the element to hang the pill on, which With returns.
    SignInGift(
        PrimaryButton(panel, "GoogleButton", Translated("ui.buttons.google")).Width(kFill).With<Auth::GoogleButton>());
    SecondaryButton(panel, "AppleButton", Translated("ui.sign_in.apple")).Width(kFill).With<Auth::AppleButton>();

    const Element social = Row(panel).Width(kFill);
    auto& group = social.Add<Buttons::SocialButtons>();
    const Element account = SecondaryButton(social, "AuthenticationButton", Translated("ui.sign_in.account"), "user");
    auto& authentication = account.Flex(1).Add<Buttons::AuthenticationButton>();
    authentication.title = title;
    authentication.text = text;
    authentication.activeImage = Sprite::Require("Image/Kit/button_green");
    authentication.inactiveImage = Sprite::Require("Image/Kit/button_blue");
    group._authenticationButton = authentication;
    group._leaderboardButton =
        RoundButton(social, "Buttons.LeaderboardButton:PLATFORM", "trophy").Hidden().With<Buttons::LeaderboardButton>();
    group._achievementsButton =
        RoundButton(social, "AchievementsButton", "medal").Hidden().With<Buttons::AchievementsButton>();

    // Uses a translation key of the leaderboard, so changing that text changes this button too.
    QuietButton(panel, "CloseOutButton", Translated("ui.leaderboard.back"), "back")
        .Width(kFill)
        .With<UI::CloseOutButton>();
    return menu;
}

} // namespace Shardvane::Content
