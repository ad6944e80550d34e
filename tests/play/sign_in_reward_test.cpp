#include "engine/services/social.h"
#include "online/auth/auth_buttons.h"
#include "platform/stand_ins/online_stand_ins.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using Extensions::Ostrovane::Components::Auth::GoogleButton;
using Playtest::Field;

constexpr std::uint64_t kSignInCoins = 10'000;

/// A player who signs in with a platform account from the leaderboard, as a build that offers that network lets them.
class SignInReward : public GameTest {
protected:
    /// From the start menu, through the leaderboard, to the sign-in screen.
    [[nodiscard]] testing::AssertionResult OpenSignIn() {
        // The build offers the network; the flag lives with the running game.
        GoogleButton::IsInitialized() = true;
        if (testing::AssertionResult shown = RunUntilButton("Buttons.LeaderboardButton"); !shown) return shown;
        game->Tap("Buttons.LeaderboardButton");
        const auto consentOrBoard = [&] {
            const Playtest::State state = game->ReadState();
            return state.FindButton("Consent.Agree") || state.screen == "MENU_LEADERBOARD";
        };
        if (testing::AssertionResult asked = RunUntil(consentOrBoard); !asked) return asked;
        if (game->ReadState().FindButton("Consent.Agree")) game->Tap("Consent.Agree");
        if (testing::AssertionResult board = RunUntilScreen("MENU_LEADERBOARD"); !board) return board;
        game->Tap("SignInButton");
        if (testing::AssertionResult screen = RunUntilScreen("SIGN_IN_MENU"); !screen) return screen;
        return RunUntilButton("GoogleButton");
    }

    /// Signs in and lets the answer come back.
    void SignIn() {
        game->Tap("GoogleButton");
        game->RunSeconds(2);
    }

    bool RewardShown() const { return game->ReadState().FindButton("CloseOutPopupButton") != nullptr; }

    static Platform::SocialStandIn& Accounts() { return dynamic_cast<Platform::SocialStandIn&>(Engine::Social::Get()); }
};

TEST_F(SignInReward, TheFirstSignInPaysTenThousandCoinsOnceAndNoLaterOneDoes) {
    ASSERT_TRUE(OpenSignIn());
    const std::uint64_t before = Field::Read().coins;
    EXPECT_FALSE(RewardShown());

    SignIn();
    ASSERT_TRUE(RewardShown()) << "the reward is announced as it is paid";
    EXPECT_EQ(Field::Read().coins, before + kSignInCoins);
    EXPECT_THAT(game->TakeJournal().analytics, testing::Contains(testing::HasSubstr("google_btn_success")));
    game->Tap("CloseOutPopupButton");
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(Field::Read().coins, before + kSignInCoins) << "closing the popup pays nothing more";

    // Signed out and in again, in a later run: the reward is the player's once.
    Restart();
    ASSERT_TRUE(OpenSignIn());
    EXPECT_EQ(Field::Read().coins, before + kSignInCoins) << "the reward was saved";
    SignIn();
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(Field::Read().coins, before + kSignInCoins);
}

TEST_F(SignInReward, ARefusedSignInPaysNothingAndLeavesTheRewardForTheNextOne) {
    ASSERT_TRUE(OpenSignIn());
    const std::uint64_t before = Field::Read().coins;
    Accounts().refuses = true;
    SignIn();
    EXPECT_THAT(log.TakeErrors(), testing::Contains("the player did not sign in"));
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(Field::Read().coins, before);

    Accounts().refuses = false;
    ASSERT_TRUE(RunUntilButton("GoogleButton"));
    SignIn();
    EXPECT_TRUE(RewardShown());
    EXPECT_EQ(Field::Read().coins, before + kSignInCoins);
}

/// The platform account's own sign-in, on the same screen.
using PlatformAccount = SignInReward;

TEST_F(PlatformAccount, ItsButtonAndItsScreenSayWhatAPressDoesAndSigningInShowsThePlatformScreens) {
    ASSERT_TRUE(OpenSignIn());
    const auto label = [&] {
        const Playtest::State state = game->ReadState();
        const Playtest::Button* button = state.FindButton("AuthenticationButton");
        return button ? button->text : std::string();
    };
    const auto texts = [&] { return game->ReadState().texts; };
    // Platform sign-in is the choice that every start makes, so the first press signs out, and the screen's title and
    // words say that the player is signed in already.
    EXPECT_EQ(label(), "Sign out");
    EXPECT_THAT(texts(), testing::AllOf(testing::Contains("SIGNED IN"), testing::Not(testing::Contains("SIGN IN"))));
    game->Tap("AuthenticationButton");
    EXPECT_EQ(label(), "Sign in to platform");
    EXPECT_THAT(texts(), testing::AllOf(testing::Contains("SIGN IN"), testing::Not(testing::Contains("SIGNED IN"))));
    EXPECT_FALSE(game->ReadState().FindButton("Buttons.LeaderboardButton:PLATFORM"));

    game->Tap("AuthenticationButton");
    game->RunSeconds(1);
    EXPECT_TRUE(Accounts().IsAuthenticated());
    EXPECT_EQ(label(), "Sign out");
    EXPECT_THAT(texts(), testing::Contains("SIGNED IN"));
    EXPECT_TRUE(game->ReadState().FindButton("Buttons.LeaderboardButton:PLATFORM"));
}

} // namespace
} // namespace Testing
