/*
 * Handles the sign-in buttons and the buttons for the platform's achievements and leaderboard
 * screens. A press starts an asynchronous sign-in whose callback stores the account in the cloud
 * properties and updates the button. The callbacks are bound to their button through BindTo, and
 * work that touches the interface is in places posted to the main thread. AuthenticationButton
 * announces its result as an event, from which SocialButtons decides whether the screen buttons
 * are shown.
 */
#include "online/auth/auth_buttons.h"

#include "engine/core/main_thread_queue.h"
#include "engine/services/social.h"
#include "framework/analytics/tracker.h"
#include "framework/data/with_properties.h"
#include "framework/localization/strings.h"
#include "framework/localization/translation.h"
#include "framework/ui/popups/sign_in.h"
#include "online/auth/auth_manager.h"
#include "online/auth/cloud_auth.h"

namespace Extensions::Ostrovane::Components::Auth {

CloudProperties& AuthButton::Cloud() { return WithProperties::Cloud(); }

// Throws std::logic_error with the given message, so a press before initialization stops before
// any sign-in begins.
void AuthButton::RequireInitialized(bool initialized, std::string_view message) {
    if (!initialized) throw std::logic_error(std::string(message));
}

void GooglePlayGamesButton::OnEnable() {
    AuthButton::OnEnable();
    Render();
}

void GooglePlayGamesButton::OnDisable() {
    AuthButton::OnDisable();
    SetLabel(T_KEY, true);
}

// The label follows the stored id: without one it offers sign-in, with one it offers to sign out.
void GooglePlayGamesButton::Render() {
    SetLabel(Cloud().GooglePlayGamesID.IsEmpty() ? T_KEY : "ui.buttons.save_progress.out", true);
}

// Initialization may end on another thread, so the label is drawn from the main thread's queue.
void GooglePlayGamesButton::InitComplete() { MainThreadQueue::Post(*this, &GooglePlayGamesButton::Render); }

void GooglePlayGamesButton::OnClick() {
    Tracker::TrackEvent("google_play_games_btn");
    RequireInitialized(IsInitialized());
    if (Social::Get().IsAuthenticated()) {
        Logout();
        SetLabel(T_KEY, true);
    } else {
        Login();
        SetLabel("ui.buttons.waiting", false);
    }
}

void GooglePlayGamesButton::Login() {
    Social::Get().Authenticate(BindTo(*this, [](bool success, const std::string& error) {
        // A failure is only logged and leaves the stored id and name as they were.
        if (!success) return Log::Error("{}", error);
        const Social& user = Social::Get();
        AuthManager::Instance()->SignInReal(std::string(NETWORK_NAME), user.UserId());
        Cloud().GooglePlayGamesID = user.UserId();
        Cloud().GooglePlayGamesName = user.UserName();
    }));
}

void GooglePlayGamesButton::Logout() {
    Cloud().GooglePlayGamesID = std::nullopt;
    Cloud().GooglePlayGamesName = std::nullopt;
}

void GoogleButton::OnEnable() {
    AuthButton::OnEnable();
    SetLabel(Social::Get().IsAuthenticated() ? "ui.buttons.save_progress.out" : "ui.buttons.google", true);
}

void GoogleButton::OnDisable() {
    AuthButton::OnDisable();
    SetLabel("ui.buttons.google", true);
}

void GoogleButton::OnClick() {
    if (Social::Get().IsAuthenticated()) {
        Cloud().GoogleName = "";
        Cloud().GoogleID = "";
        return SetLabel("ui.buttons.google", true);
    }
    // Locked before Authenticate is called, so that a second press cannot start another sign-in
    // while this one runs; Completed unlocks it.
    SetLabel("ui.buttons.waiting", false);
    Tracker::TrackEvent("google_btn");
    Social::Get().Authenticate(BindTo(*this, [this](bool success, const std::string& error) {
        // Both results are copied into the queued call, because `error` is a reference that may be
        // gone by the time Completed runs.
        MainThreadQueue::Post(*this, [this, success, error] { Completed(success, error); });
    }));
}

void GoogleButton::Completed(bool success, std::string error) {
    // Unlocked before the outcome is looked at, so the player can press again after a failure too.
    if (const auto button = Button()) button->interactable = true;
    if (!success) {
        Log::Info("[google-button] can't sign in");
        return Log::Error("{}", error);
    }
    Log::Info("[google-button] sign in success");
    const Social& user = Social::Get();
    // The account is stored and passed to AuthManager before the reward popup is announced, so
    // whatever answers that event finds the sign-in recorded.
    Cloud().GoogleName = user.UserName();
    Cloud().GoogleID = user.UserId();
    AuthManager::Instance()->SignInReal(std::string(NetworkName()), user.UserId());
    SetLabel("ui.buttons.save_progress.out", true);
    Tracker::TrackEvent("google_btn_success", {{"id", Cloud().UserID.Text()}, {"google_id", user.UserId()}});
    EventManager::EmitEvent(UI::SignIn::SignInRewardPopup::EVENT_NAME);
}

// Sets text and usability together, which is how "waiting" goes with a locked button. Either part
// may be absent and is then skipped.
void AuthButton::SetLabel(std::string_view key, bool usable) {
    if (const auto label = Text()) label->text = Strings::T(key);
    if (const auto button = Button()) button->interactable = usable;
}

void AppleButton::OnClick() {
    RequireInitialized(IsInitialized(),
                       "should be initialized before to use it, Apple required to have defined token id "
                       "and raw n once variables");
}

void GameCenterButton::OnClick() { throw std::logic_error("the platform's game centre is not implemented"); }

} // namespace Extensions::Ostrovane::Components::Auth

namespace Extensions::Ostrovane::Components::Buttons {

namespace {

// Render has to follow the change of key for the new text to appear. A null translation is
// accepted, since not every button has a title or text beside it.
void Rekey(Localization::Translation* translation, std::string_view key) {
    if (!translation) return;
    translation->key = key;
    translation->Render();
}

} // namespace

void AuthenticationButton::SetIsActive(bool active) {
    if (auto* const face = Owner().Get<UiImage>()) face->sprite = active ? activeImage : inactiveImage;
    // The label says what a press does, since the choice of platform sign-in is already made when the game starts.
    Rekey(Owner().GetInChildren<Localization::Translation>(), active ? SIGN_OUT_KEY : SIGN_IN_KEY);
    Rekey(title.Get(), active ? SIGNED_IN_TITLE_KEY : SIGNED_OUT_TITLE_KEY);
    Rekey(text.Get(), active ? SIGNED_IN_TEXT_KEY : SIGNED_OUT_TEXT_KEY);
}

void AuthenticationButton::OnEnable() {
    BaseButton::OnEnable();
    // Starts from the stored flag, because a sign-in may have happened while the button was
    // disabled or in an earlier run.
    SetIsActive(WithProperties::Cloud().IsSDKSignedIn);
}

void AuthenticationButton::OnClick() {
    CloudProperties& cloud = WithProperties::Cloud();
    // Signing out finishes within the press and redraws the button here, while signing in redraws
    // it later, from Callback.
    if (cloud.IsSDKSignedIn) {
        Tracker::TrackEvent("pressed-sign-out");
        CloudAuth::SignOut();
        cloud.IsSDKSignedIn = false;
        SetIsActive(false);
        return;
    }
    Tracker::TrackEvent("pressed-sign-in");
    CloudAuth::SignIn(BindTo(*this, &AuthenticationButton::Callback));
}

void AuthenticationButton::Callback(bool result) {
    Log::Info("[authentication-button] signed in callback: {0}", result);
    SetIsActive(result);
    EventManager::EmitEvent(SIGNED_IN_EVENT_NAME, result);
    WithProperties::Cloud().IsSDKSignedIn = true;
}

// Opens the screen at once only if the stored flag and the platform session both say signed in.
// With the flag set but no session, or with no flag, it signs in first and opens the screen from
// the callback on success; otherwise OnSignInFailed runs.
void PlatformScreenButton::OnClick() {
    if (WithProperties::Cloud().IsSDKSignedIn) {
        Tracker::TrackEvent("LB_CLICKED");
        if (Social::Get().IsAuthenticated()) return ShowScreen();
    } else {
        Log::Info("[{}] you should be signed in", Subject());
    }
    CloudAuth::SignIn(BindTo(*this, [this](bool success) {
        if (success) return ShowScreen();
        OnSignInFailed();
    }));
}

void AchievementsButton::ShowScreen() const { Social::Get().ShowAchievements(); }

void LeaderboardButton::ShowScreen() const { Social::Get().ShowLeaderboards(); }

void LeaderboardButton::OnSignInFailed() const {
    Log::Error("[leaderboard] error on sign in before to show leaderboard panel");
}

// Shows the leaderboard and achievements buttons only when signed in, but keeps the authentication
// button visible either way, since it is the way to sign in again. Handles that are not set are
// skipped.
void SocialButtons::SetIsActive(bool active) {
    _isActive = active;
    if (_leaderboardButton) _leaderboardButton->Owner().SetActive(active);
    if (_achievementsButton) _achievementsButton->Owner().SetActive(active);
    if (_authenticationButton) {
        _authenticationButton->Owner().SetActive(true);
        _authenticationButton->SetIsActive(active);
    }
}

void SocialButtons::OnEnable() {
    // The event carries the sign-in result, which arrives as `active`.
    ListenWhileEnabled(AuthenticationButton::SIGNED_IN_EVENT_NAME, &SocialButtons::SetIsActive);
}

} // namespace Extensions::Ostrovane::Components::Buttons
