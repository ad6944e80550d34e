/*
 * Drives the sign-in manager against the loopback server and checks the identity, the stored
 * properties and the notices that follow each reply. The fixture puts the manager on one object
 * with the storage and leaderboard managers and counts the notices of real and guest sign-ins. A
 * test sets the server's answer first, starts a sign-in and then lets frames pass, because the
 * request and its reply move only as the server is served and frames run. The last test works in
 * the same way for the forced update.
 */
#include "framework/data/with_properties.h"
#include "framework/ui/popups/install_update.h"
#include "online/application_upgrades_manager.h"
#include "online/auth/auth_manager.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/storage_manager.h"
#include "online_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace Extensions::Ostrovane::Components::Auth;
using namespace testing;
using Testing::LoopbackServer;

constexpr std::string_view kRealReply =
    R"({"jwt":"real.token","user_id":"u9","user_name":"Ann","network":"GOOGLE","network_id":"g1","timestamp":1709812800})";

// The base constructor has already initialised the identity when the managers are added here.
struct SignIn : Testing::OnlineTest {
    SignIn() {
        Object& boot = Object::Create("Boot");
        boot.Add<StorageManager>();
        manager = boot.Add<AuthManager>();
        boot.Add<UI::Leaderboards::LeaderboardManager>();
        AuthManager::OnLoginReal().Connect(host, [this] { ++realNotices; });
        AuthManager::OnLoginGuest().Connect(host, [this] { ++guestNotices; });
    }

    /// Lets time pass, serving what the server is ready to answer.
    void Pass(float seconds) {
        // A second counts as 60 frames, so 0.2 seconds make 12 exchanges.
        for (int frame = 0; frame < seconds * 60; ++frame) Exchange(1);
    }

    Handle<AuthManager> manager;
    int realNotices = 0;
    int guestNotices = 0;
};

TEST_F(SignIn, EachAttemptIsFollowedByOneNoticeWithinASecond) {
    // The delay is in seconds. A valid reply after 1.5 seconds is too late to sign in, but it is
    // no error either and logs nothing. A reply with status 200 that lacks the token, or whose
    // user is null, fails like a 500 and leaves the old values standing. The largest 64-bit
    // timestamp does not spoil a sign-in.
    const struct {
        float delay;
        int status;
        std::string body;
        bool signedIn, errorLine;
    } cases[] = {
        {0.3f, 200, std::string(kRealReply), true, false},
        {1.5f, 200, std::string(kRealReply), false, false},
        {0, 500, R"({"response":"down"})", false, true},
        {0, 200, R"({"user_id":"u9","network_id":"g1"})", false, true},
        {0, 200, R"({"jwt":"real.token","user_id":null})", false, true},
        {0, 200, R"({"jwt":"real.token","user_id":"u9","timestamp":9223372036854775807})", true, false},
    };
    for (const auto& [delay, status, body, signedIn, errorLine] : cases) {
        // The stored values are set again for each case, as an earlier success has overwritten
        // them.
        WithProperties::Cloud().JWT = "old.token";
        WithProperties::Cloud().UserID = "u1";
        const int before = realNotices;
        // The identity in memory keeps the token of an earlier success, so a failed attempt is
        // compared with what it held just before, not with a fixed text.
        const std::string tokenBefore = AuthManager::Auth()->JWT;
        float frames = 0;
        // Returning nullopt keeps the request waiting, and the handler is asked again on later
        // frames because it sees `frames` by reference. Requests other than the sign-in are
        // answered at once with an empty object.
        server.respond = [&](const LoopbackServer::Request& request) -> std::optional<LoopbackServer::Reply> {
            if (!request.path.ends_with("/users/sync")) return LoopbackServer::Reply{.body = "{}"};
            if (frames < delay * 60) return std::nullopt;
            return LoopbackServer::Reply{.status = status, .body = body};
        };
        manager->SignInReal("GOOGLE", "g1");
        // The run is longer than the longest delay: the reply due after 1.5 seconds comes at frame
        // 90 of 150, which leaves 60 frames for a wrong second notice to show up.
        for (; frames < 150; ++frames) Exchange(1);

        // The counter runs on through all cases, so only its growth is checked.
        EXPECT_EQ(realNotices - before, 1) << delay << body;
        EXPECT_EQ(AuthManager::Auth()->JWT, signedIn ? "real.token" : tokenBefore) << body;
        EXPECT_EQ(WithProperties::Cloud().JWT.Text(), signedIn ? "real.token" : "old.token") << body;
        EXPECT_EQ(WithProperties::Cloud().UserID.Text(), signedIn ? "u9" : "u1") << body;
        EXPECT_THAT(log.TakeErrors(), SizeIs(errorLine ? 1 : 0)) << body;
    }
}

TEST_F(SignIn, AGuestSignInCarriesTheStoredTokenAndForgetsTheNetwork) {
    server.AlwaysReply({.body = std::string(kRealReply)});
    manager->SignInReal("GOOGLE", "g1");
    Pass(0.2f);
    ASSERT_TRUE(AuthManager::Auth()->IsRealSignedIn());
    // Drops the requests of the network sign-in, so that the check for none below sees only what
    // the guest sign-in sends.
    server.requests.clear();

    server.AlwaysReply({.body = R"({"jwt":"guest.token","user_id":"u10","user_name":"Guest","timestamp":5})"});
    manager->SignIn();
    Pass(0.2f);
    EXPECT_EQ(guestNotices, 1);
    EXPECT_THAT(server.requests, IsEmpty()) << "a stored token needs no new guest sign-in";

    // Only the stored token is emptied. The request below still carries real.token, so it is the
    // identity in memory that supplies the header.
    WithProperties::Cloud().JWT = std::nullopt;
    manager->SignIn();
    Pass(0.2f);
    const auto guest =
        std::ranges::find_if(server.requests, [](const auto& r) { return r.path.ends_with("/anonymous/sync"); });
    ASSERT_NE(guest, server.requests.end());
    EXPECT_THAT(guest->headers, Contains(Pair("Authorization", "real.token")));
    EXPECT_TRUE(AuthManager::Auth()->IsGuestSignedIn());
    // The earlier sign-in had set GOOGLE here; becoming a guest clears it in the identity, though
    // not in the stored properties.
    EXPECT_EQ(AuthManager::Auth()->Network, "");
    EXPECT_EQ(WithProperties::Cloud().GuestName.Text(), "Guest");
    EXPECT_EQ(WithProperties::Cloud().NetworkID.Text(), "g1") << "a guest leaves the stored network alone";

    // A network sign-in whose reply names no network has none.
    server.AlwaysReply({.body = R"({"jwt":"real.token","user_id":"u9","timestamp":1})"});
    // The network and id passed in are not used as a fallback when the reply leaves them out: the
    // identity's id becomes empty, and both stored values are cleared.
    manager->SignInReal("GOOGLE", "g1");
    Pass(0.2f);
    EXPECT_EQ(AuthManager::Auth()->NetworkID, "");
    EXPECT_TRUE(WithProperties::Cloud().NetworkID.IsEmpty());
    EXPECT_TRUE(WithProperties::Cloud().NetworkName.IsEmpty());
}

TEST_F(SignIn, ANetworkSignInSendsTheScoresAndMergesTheServersPropertiesByTheirRules) {
    WithProperties::Cloud().GDPRConsent = true;
    WithProperties::Common().Level = 15;
    WithProperties::Common().Wins = 3;
    server.respond = [](const LoopbackServer::Request& request) -> std::optional<LoopbackServer::Reply> {
        if (request.path.ends_with("/users/sync")) return LoopbackServer::Reply{.body = std::string(kRealReply)};
        if (request.path == "/auth/v1/properties/list") {
            // Each entry tries one rule. A known name with a readable value is taken, an unknown
            // name is passed over without an error, a value of x cannot become a number, and the
            // 99 belongs to a section that must not reach the level.
            return LoopbackServer::Reply{.body = R"({"props_sections":[{"section":"GAME","data":{"GAME_LEVEL":"12",)"
                                                 R"("NO_SUCH":"1","GAME_PLAYER_WINS":"x"}},{"section":"ELSEWHERE",)"
                                                 R"("data":{"GAME_LEVEL":"99"}}]})"};
        }
        return LoopbackServer::Reply{.body = R"({"response":"ok"})"};
    };
    manager->SignInReal("GOOGLE", "g1");
    Pass(0.3f);

    // The scores and the properties are asked for in the same frame, on two connections.
    std::vector<std::string> paths;
    paths.reserve(server.requests.size());
    for (const auto& request : server.requests) paths.push_back(request.path);
    ASSERT_THAT(paths, SizeIs(3));
    EXPECT_THAT(paths[0], EndsWith("/users/sync"));
    // The sign-in has to come first, since it yields the token and the user that the scores carry;
    // the two requests after it may arrive in either order.
    EXPECT_THAT(std::vector(paths.begin() + 1, paths.end()),
                UnorderedElementsAre("/leaderboard/v1/scores", "/auth/v1/properties/list"));
    const auto scores = std::ranges::find(server.requests, "/leaderboard/v1/scores", &LoopbackServer::Request::path);
    EXPECT_THAT(scores->headers, Contains(Pair("Authorization", "real.token")));
    EXPECT_THAT(scores->body, HasSubstr(R"("user_id":"u9")"));
    // The server's 12 replaces the local 15 although it is lower, so this property does not keep
    // the greater value. The unreadable wins leave the local 3 and one error line.
    EXPECT_EQ(WithProperties::Common().Level.Value, 12);
    EXPECT_EQ(WithProperties::Common().Wins.Value, 3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("can't parse int by string value x")));
}

TEST_F(SignIn, TheForcedUpdateIsOfferedOncePerNewerVersion) {
    server.AlwaysReply({.body = R"({"name":"Shardvane","version":"9.1.0","force_update_enabled":true})"});
    // Both rounds get the same reply. The first one stores 9.1.0, so the second finds nothing
    // newer and makes no offer.
    for (int round = 0; round < 2; ++round) {
        Make<UI::Popups::ApplicationUpgradesManager>();
        Pass(0.2f);
    }
    EXPECT_THAT(events.Take(), Contains(std::string(UI::Popups::InstallUpdatePopup::EVENT_NAME)).Times(1));
    EXPECT_EQ(WithProperties::Common().Version.Text(), "9.1.0");

    // A version that cannot be read gives one error line and leaves the stored one as it was, even
    // with the update marked as forced.
    server.AlwaysReply({.body = R"({"version":"not a version","force_update_enabled":true})"});
    Make<UI::Popups::ApplicationUpgradesManager>();
    Pass(0.2f);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_EQ(WithProperties::Common().Version.Text(), "9.1.0");
}

} // namespace
