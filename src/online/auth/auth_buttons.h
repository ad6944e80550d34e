#pragma once

#include "framework/data/cloud_properties.h"
#include "framework/localization/translation.h"
#include "framework/ui/base_button.h"

namespace Extensions::Ostrovane::Components::Auth {

/// Signs the player in to the web service through a platform network. Each kind is shown only once a build has
/// initialised it.
class AuthButton : public BaseButton {
public:
    virtual std::string_view NetworkName() const = 0;

protected:
    static CloudProperties& Cloud();
    /// Shows that text and lets the button be pressed, or not.
    void SetLabel(std::string_view key, bool usable);
    static void RequireInitialized(bool initialized,
                                   std::string_view message = "should be initialized before to use it");
};

/// The button of one network, which shows itself at its first frame only when the build has initialised the network.
template <class Network>
class NetworkButton : public AuthButton {
public:
    static bool& IsInitialized() { return RunState<Flag>().value; }

private:
    struct Flag {
        bool value = false;
    };

    void OnStart() override { Owner().SetActive(IsInitialized()); }
};

class GooglePlayGamesButton final : public NetworkButton<GooglePlayGamesButton> {
public:
    static constexpr std::string_view NETWORK_NAME = "GOOGLE_PLAY_GAMES";
    static constexpr std::string_view BUTTON_NAME = "google";

    static void InitializeWith() { IsInitialized() = true; }

    const std::string T_KEY = "ui.buttons.google";

    std::string_view NetworkName() const override { return NETWORK_NAME; }
    void OnClick() override;
    /// Shows the label afresh, in a later frame.
    void InitComplete();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Render();
    void Login();
    void Logout();
};

class GoogleButton final : public NetworkButton<GoogleButton> {
public:
    static void InitializeWith() { IsInitialized() = false; }

    std::string_view NetworkName() const override { return "GOOGLE"; }
    void OnClick() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Completed(bool success, std::string error);
};

class AppleButton final : public NetworkButton<AppleButton> {
public:
    static void InitializeWith() { IsInitialized() = false; }

    std::string_view NetworkName() const override { return "APPLE"; }
    void OnClick() override;
};

/// Not available on this platform.
class GameCenterButton final : public AuthButton {
public:
    static constexpr std::string_view NETWORK_NAME = "GAME_CENTER";

    std::string_view NetworkName() const override { return _networkName; }
    void OnClick() override;

private:
    std::string _networkName;
};

} // namespace Extensions::Ostrovane::Components::Auth

namespace Extensions::Ostrovane::Components::Buttons {

/// Signs the player in to the platform's own account, or out again.
class AuthenticationButton final : public BaseButton {
public:
    static constexpr std::string_view SIGNED_IN_EVENT_NAME = "AUTH_SIGNED_IN";
    static constexpr std::string_view SIGN_IN_KEY = "ui.sign_in.account";
    static constexpr std::string_view SIGN_OUT_KEY = "ui.buttons.save_progress.out";
    static constexpr std::string_view SIGNED_OUT_TITLE_KEY = "ui.sign_in.title";
    static constexpr std::string_view SIGNED_OUT_TEXT_KEY = "ui.sign_in.text";
    static constexpr std::string_view SIGNED_IN_TITLE_KEY = "ui.sign_in.signed_in.title";
    static constexpr std::string_view SIGNED_IN_TEXT_KEY = "ui.sign_in.signed_in.text";

    Sprite activeImage;
    Sprite inactiveImage;
    /// The title and the words of the screen that holds the button, where it has them: they say, as the label does,
    /// whether the player is to sign in or is signed in and may sign out.
    Handle<Localization::Translation> title;
    Handle<Localization::Translation> text;

    void SetIsActive(bool active);
    void OnClick() override;

private:
    void OnEnable() override;
    void Callback(bool result);
};

/// Opens a screen of the platform's own, signing the player in to the platform first if need be.
class PlatformScreenButton : public BaseButton {
public:
    void OnClick() override;

protected:
    virtual void ShowScreen() const = 0;
    virtual std::string_view Subject() const = 0;
    virtual void OnSignInFailed() const {}
};

class AchievementsButton final : public PlatformScreenButton {
    void ShowScreen() const override;
    std::string_view Subject() const override { return "achievements"; }
};

class LeaderboardButton final : public PlatformScreenButton {
    void ShowScreen() const override;
    std::string_view Subject() const override { return "leaderboard"; }
    void OnSignInFailed() const override;
};

/// Shows the platform's leaderboard and achievements only while the player is signed in to the platform.
class SocialButtons final : public ListeningComponent {
public:
    Handle<AchievementsButton> _achievementsButton;
    Handle<AuthenticationButton> _authenticationButton;
    Handle<LeaderboardButton> _leaderboardButton;

    void SetIsActive(bool active);

private:
    void OnEnable() override;

    bool _isActive = false;
};

} // namespace Extensions::Ostrovane::Components::Buttons
