/*
 * Presses the social and sign-in buttons and checks what the player, the platform service and the
 * web service get to see. The platform is played by an object that can be told to refuse, and its
 * answer takes frames to arrive, so a press that signs in is followed by RunFrames. Only the last
 * test goes on to the loopback server and therefore needs Exchange too.
 */
#include "engine/core/main_thread_queue.h"
#include "engine/services/social.h"
#include "framework/data/with_properties.h"
#include "online/auth/auth_buttons.h"
#include "online/auth/auth_manager.h"
#include "online_test.h"
#include "platform/stand_ins/online_stand_ins.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace Extensions::Ostrovane::Components;
using namespace testing;

struct SocialButtonsTest : Testing::OnlineTest {
    SocialButtonsTest() {
        Object& boot = Object::Create("Boot");
        boot.Add<MainThreadQueue>();
        boot.Add<Auth::AuthManager>();
        server.AlwaysReply({.body = R"({"jwt":"t","user_id":"u2","network":"GOOGLE","network_id":"n"})"});
    }

    // The cast to a reference throws if another kind of service is installed, so a wrong set-up
    // fails before the test body runs.
    Platform::SocialStandIn& social = dynamic_cast<Platform::SocialStandIn&>(Social::Get());
};

TEST_F(SocialButtonsTest, ThePlatformLeaderboardSignsInFirstAndShowsOnlyOnSuccess) {
    WithProperties::Cloud().IsSDKSignedIn = true;
    auto& button = Make<Buttons::LeaderboardButton>();

    social.refuses = true;
    button.OnClick();
    RunFrames(2);
    // A refusal gives two error lines, the button's own and then the reason. The leaderboard
    // screen shows up in the journal as a toast, so the empty list below means that it was not
    // opened.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[leaderboard] error on sign in before to show leaderboard panel",
                                              "the player did not sign in"));
    EXPECT_THAT(journal.toasts.Take(), IsEmpty());

    social.refuses = false;
    button.OnClick();
    RunFrames(2);
    EXPECT_THAT(journal.toasts.Take(), SizeIs(1));
    button.OnClick();
    EXPECT_THAT(journal.toasts.Take(), SizeIs(1)) << "once signed in, the screen shows at once";
}

TEST_F(SocialButtonsTest, SigningOutMakesNoPlatformCallAndSigningInTellsTheScreens) {
    auto& group = Make<Buttons::SocialButtons>();
    auto& authentication = group.Owner().AddChild("Authentication").Add<Buttons::AuthenticationButton>();
    // The buttons are handed to the group before the first press, as signing in is checked through
    // the group's leaderboard button.
    group._authenticationButton = authentication;
    group._leaderboardButton = group.Owner().AddChild("Leaderboard").Add<Buttons::LeaderboardButton>();
    WithProperties::Cloud().IsSDKSignedIn = true;

    // One button does both jobs. While the stored flag is true a press signs out; that clears the
    // flag, so the next press signs in.
    authentication.OnClick();
    EXPECT_FALSE(WithProperties::Cloud().IsSDKSignedIn.Value);
    EXPECT_FALSE(social.IsAuthenticated());
    EXPECT_THAT(journal.analytics.Take(), Contains(HasSubstr("pressed_sign_out")));

    authentication.OnClick();
    RunFrames(2);
    EXPECT_TRUE(social.IsAuthenticated());
    EXPECT_TRUE(group._leaderboardButton->Owner().IsActive());
    EXPECT_TRUE(WithProperties::Cloud().IsSDKSignedIn.Value);
}

TEST_F(SocialButtonsTest, NetworkButtonsStayHiddenUntilInitialisedAndGoogleSignsInToTheWebService) {
    auto& google = Make<Auth::GoogleButton>();
    auto& apple = Make<Auth::AppleButton>();
    RunFrames();
    EXPECT_FALSE(google.Owner().IsActive());
    EXPECT_THROW(apple.OnClick(), std::logic_error);
    EXPECT_THROW(Make<Auth::GameCenterButton>().OnClick(), std::logic_error) << "no platform here has one";

    // The button's object is inactive, but a direct call still works. The frames let the platform
    // sign-in finish, and only then does Exchange carry the web request to the server.
    google.OnClick();
    RunFrames(3);
    Exchange();
    ASSERT_THAT(server.requests, SizeIs(1));
    // The platform's user id travels as the network id and is also kept as the stored Google id.
    EXPECT_THAT(server.requests[0].body, HasSubstr(R"("network_id":")" + social.UserId() + R"(","network":"GOOGLE")"));
    EXPECT_EQ(WithProperties::Cloud().GoogleID.Text(), social.UserId());
    EXPECT_THAT(events.Take(), Contains("POPUP_SIGN_IN_REWARD"));
}

} // namespace
