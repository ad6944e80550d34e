/*
 * Follows web requests from the endpoint functions down to the bytes that the server receives, and
 * replies back up to the callback. An endpoint returns a routine, which a test starts on `host`
 * and moves along with Exchange. Sent does all of this and gives back the one request, while Into
 * makes a callback that keeps the outcome and counts its calls. The tests go through the requests,
 * the reading of replies, transfers that fail, and what the log and a redirect may reveal. The
 * last test only resolves paths and uses no server.
 */
#include "engine/core/nesting.h"
#include "engine/services/device.h"
#include "framework/data/global_properties.h"
#include "framework/data/with_properties.h"
#include "online/auth/auth_manager.h"
#include "online/network/endpoints.h"
#include "online/network/json_text.h"
#include "online_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace Extensions::Ostrovane::Network;
using namespace testing;
using Testing::LoopbackServer;

constexpr std::string_view kToken = "eyJ.secret-token.sig";

// Starts each test with a token and a server that answers with an empty object, which is enough
// wherever only the request matters.
struct WebClient : Testing::OnlineTest {
    WebClient() {
        auth.JWT = kToken;
        server.AlwaysReply({.body = "{}"});
    }

    /// What the server saw of a request that the routine makes.
    LoopbackServer::Request Sent(Routine routine) {
        // The host takes over the routine. TakeRequest expects exactly one request, so a routine
        // that sends none or two fails the test.
        host.StartRoutine(std::move(routine));
        Exchange();
        return TakeRequest();
    }

    template <class Response>
    Completion<Response> Into(std::optional<Response>& response, std::optional<std::string>& error) {
        // The callback refers to the caller's two optionals and to this fixture, so they have to
        // live until the transfer is over. A second call would overwrite the outcome, which is why
        // `calls` is counted.
        return [&](std::optional<Response> got, std::optional<std::string> why) {
            ++calls;
            response = std::move(got);
            error = std::move(why);
        };
    }

    Network::Auth auth{.Scope = {.GameID = "g", .AppID = "a", .UserID = "u1"}};
    int calls = 0;
};

// Looks only for the presence of the header, whatever its value, which suits the checks that one
// is missing.
MATCHER_P(HasHeader, name, "") { return arg.headers.contains(name); }

TEST_F(WebClient, EachEndpointSendsItsMethodPathHeadersAndMembersInOrderWithNulls) {
    const std::string device = Device::Get().UniqueIdentifier();
    const std::string now = "1709812800"; // the calendar's local time
    ScoreResource score;
    score.Value = 12;
    score.LeaderboardID = "levels";
    score.SetScope(auth.Scope);
    // The two variables of section A stand on either side of the one of B, yet the body has a
    // single entry for A with both. `b1` is never assigned and travels as null, while the number 7
    // is sent as the text "7".
    CloudString a1{"A", "ONE", PersistenceType::Latest}, b1{"B", "ONE", PersistenceType::Latest};
    CloudInt a2{"A", "TWO", PersistenceType::Latest, 7};
    a1 = "x";
    const std::vector<CloudBaseVariable*> variables{&a1, &b1, &a2};

    // Bodies are compared as whole texts, so the order of the members counts and reordering the
    // fields of a record fails here. Texts of a score that were never set are sent as null, not
    // left out, and a value of 12 is written as 12.0. Making a routine sends nothing yet; that
    // begins when Sent starts it.
    struct {
        Routine routine;
        std::string method, path, body;
    } cases[] = {
        {AuthenticationAPI::Guest(auth, {"GAME", "CLOUD"}, {}), "POST", "/auth/v1/games/g/apps/a/anonymous/sync",
         R"({"device_id":")" + device + R"(","props_sections":["GAME","CLOUD"]})"},
        {AuthenticationAPI::Real(auth, {"GAME"}, "GOOGLE", "n7", {}), "POST", "/auth/v1/games/g/apps/a/users/sync",
         R"({"guest_id":"u1","device_id":")" + device +
             R"(","network_id":"n7","network":"GOOGLE","email":"","name":"","props_sections":["GAME"]})"},
        {LeaderboardAPI::Set(auth, {score}, {}), "POST", "/leaderboard/v1/scores",
         R"({"scores":[{"value":12.0,"type":null,"name":null,"user_id":"u1","game_id":"g","app_id":"a",)"
         R"("leaderboard_id":"levels","country":null,"timestamp":)" +
             now + R"(,"position":0}]})"},
        {LeaderboardAPI::List(auth, {"coins", "levels"}, {}), "POST", "/leaderboard/v1/scores/list",
         R"({"leaderboard_id":["coins","levels"]})"},
        {PropertiesAPI::LoadVariables(auth, {"GAME", "CLOUD"}, {}), "POST", "/auth/v1/properties/list",
         R"({"props_sections":["GAME","CLOUD"]})"},
        {PropertiesAPI::SetVariables(auth, variables, {}), "PUT", "/auth/v1/properties",
         R"({"props_sections":[{"user_id":"u1","game_id":"g","app_id":"a","section":"A","data":{"ONE":"x","TWO":"7"}},)"
         R"({"user_id":"u1","game_id":"g","app_id":"a","section":"B","data":{"ONE":null}}]})"},
    };
    for (auto& [routine, method, path, body] : cases) {
        // The routine is moved out of the table and an empty one left in its place, which is why
        // the table is not const.
        const LoopbackServer::Request request = Sent(std::exchange(routine, {}));
        EXPECT_EQ(request.method, method) << path;
        EXPECT_EQ(request.path, path);
        EXPECT_EQ(request.body, body);
        EXPECT_THAT(request.headers, AllOf(Contains(Pair("Authorization", std::string(kToken))),
                                           Contains(Pair("Content-Type", "application/json")),
                                           Contains(Pair("Accept", "application/json"))))
            << path;
    }

    // This call takes no identity: the ids in its path come from the global properties rather than
    // from `auth`, and with no body or token it sends none of the three headers.
    const LoopbackServer::Request app = Sent(AppAPI::GetApp({}));
    EXPECT_EQ(app.method, "GET");
    EXPECT_EQ(app.path, "/primary/v1/games/" + GlobalProperties::GameId() + "/apps/" + GlobalProperties::AppId());
    EXPECT_EQ(app.body, "");
    EXPECT_THAT(app, Not(AnyOf(HasHeader("Authorization"), HasHeader("Content-Type"), HasHeader("Accept"))));

    // An empty token drops the header altogether instead of sending it without a value.
    auth.JWT.clear();
    EXPECT_THAT(Sent(LeaderboardAPI::List(auth, {"coins"}, {})), Not(HasHeader("Authorization")));
}

TEST_F(WebClient, TheFormsWithoutAnIdentitySendNoTokenAndOnlyPostAndPutABody) {
    const std::string url = API::HOST() + "/leaderboard/v1/scores/list";
    const LeaderboardCollectionRequest record{.LeaderboardIDs = {"coins"}};
    const std::string json = R"({"leaderboard_id":["coins"]})";
    // All but GET are given the same record, which shows that DELETE accepts one and still sends
    // no body.
    struct {
        Routine routine;
        std::string method, body;
    } cases[] = {
        {API::Post(url, record, {}), "POST", json},
        {API::Put(url, record, {}), "PUT", json},
        {API::Delete(url, record, {}), "DELETE", ""},
        {API::Get(url, {}), "GET", ""},
    };
    for (auto& [routine, method, body] : cases) {
        const LoopbackServer::Request request = Sent(std::exchange(routine, {}));
        EXPECT_EQ(request.method, method);
        EXPECT_EQ(request.path, "/leaderboard/v1/scores/list") << method;
        EXPECT_EQ(request.body, body) << method;
        EXPECT_THAT(request, Not(HasHeader("Authorization"))) << method;
        // The content type is tied to the body, so DELETE and GET go without it.
        EXPECT_EQ(request.headers.contains("Content-Type"), !body.empty()) << method;
    }
}

TEST_F(WebClient, ANameThatIsNotAsciiTravelsAsItsUtf8Bytes) {
    WithProperties::Cloud().GuestName = "晶石 Ünal";
    // No name is passed in; the endpoint reads the stored guest name. It has to arrive as plain
    // UTF-8 and not as escape sequences.
    const LoopbackServer::Request request = Sent(AuthenticationAPI::Real(auth, {}, "GOOGLE", "n7", {}));
    EXPECT_THAT(request.body, HasSubstr(R"("name":"晶石 Ünal")"));
}

TEST_F(WebClient, TwoVariablesOfOneNameInOneSectionSendNothing) {
    CloudInt first{"A", "SAME", PersistenceType::Latest}, second{"A", "SAME", PersistenceType::Latest};
    const std::vector<CloudBaseVariable*> variables{&first, &second};
    std::optional<OkResponse> response;
    std::optional<std::string> error;
    // The variables are refused before there is anything to run, so an empty routine comes back.
    // The callback has already been called once by then, with an error that names the variable,
    // and no Exchange is needed.
    EXPECT_FALSE(PropertiesAPI::SetVariables(auth, variables, Into(response, error)));
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(error, Optional(HasSubstr("SAME")));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(WebClient, OnlyA200Or201WithARecordGivesTheRecord) {
    // The text begins with one row and the loop starts at 1, so there are kMaxReplyValues rows in
    // all. The last case closes the brackets and expects the reply to be refused for its size,
    // though every row is valid.
    std::string emptyRows = R"({"leaderboards":[{"id":"coins","scores":[{})";
    for (std::size_t row = 1; row < kMaxReplyValues; ++row) emptyRows += ",{}";
    // There are three outcomes. A 200 or 201 with a readable body gives the record, and any other
    // status gives an error text. A 200 whose body cannot be read gives neither: the callback gets
    // two empty values and the reason goes to the log. Unknown members are passed over, but one
    // value of the wrong type, such as "5" for a number, or one too large for its field loses the
    // whole reply.
    const struct {
        int status;
        std::string body;
        bool record, error, errorLine;
    } cases[] = {
        {200, R"({"leaderboards":[{"id":"coins","scores":[{"value":5,"name":"Ann","position":3}]}]})", true, false,
         false},
        {201, R"({"leaderboards":[],"unknown":{"deep":[1,2]}})", true, false, false},
        {204, "", false, true, false},
        {500, R"({"leaderboards":[]})", false, true, false},
        {404, "Not Found", false, true, false},
        {200, "", false, false, true},
        {200, R"({"leaderboards":[{"id":"coins","scores":[{"value":"5"}]}]})", false, false, true},
        {200, R"({"leaderboards":{"id":"coins"}})", false, false, true},
        {200, R"([1,2])", false, false, true},
        {200, R"({"leaderboards":[{"id":"coins","scores":[{"position":99999999999}]}]})", false, false, true},
        {200, R"({"leaderboards":[{"id":"co)", false, false, true},
        {200, emptyRows + "]}]}", false, false, true},
    };
    for (const auto& [status, body, record, hasError, errorLine] : cases) {
        server.AlwaysReply({.status = status, .body = body});
        std::optional<LeaderboardCollectionResponse> response;
        std::optional<std::string> error;
        host.StartRoutine(LeaderboardAPI::List(auth, {"coins"}, Into(response, error)));
        Exchange();
        EXPECT_EQ(response.has_value(), record) << status << body;
        EXPECT_EQ(error.has_value(), hasError) << status << body;
        if (hasError) {
            EXPECT_THAT(*error, HasSubstr(fmt::format("request status code: {},", status)));
        }
        EXPECT_THAT(log.TakeErrors(), SizeIs(errorLine ? 1 : 0)) << status << body;
    }
    // The callback runs once for each case, even for those that hand over neither a record nor an
    // error.
    EXPECT_EQ(calls, std::size(cases));
}

TEST_F(WebClient, AReplyNestedTooDeepIsUnreadableAndLoggedWithoutItsBody) {
    platform.device->editor = true; // with every body in the log
    const std::string deep = Testing::NestedTooDeep();
    // The third body holds a good board and has the deep part in a member that nobody reads; the
    // board is lost all the same.
    const struct {
        int status;
        std::string body;
    } cases[] = {
        {503, deep},
        {200, deep},
        {200, R"({"leaderboards":[{"id":"coins","scores":[{"name":"A"}]}],"extra":)" + deep + "}"},
    };
    for (const auto& [status, body] : cases) {
        server.AlwaysReply({.status = status, .body = body});
        std::optional<LeaderboardCollectionResponse> response;
        std::optional<std::string> error;
        host.StartRoutine(LeaderboardAPI::List(auth, {"coins"}, Into(response, error)));
        Exchange();
        EXPECT_FALSE(response) << status;
        EXPECT_EQ(error.has_value(), status != 200);
        // With status 200 there is no error text, so the fallback makes the check pass. With 503
        // the text must name the depth as the reason and not repeat the brackets.
        EXPECT_THAT(error.value_or(std::string(JsonText::kTooDeep)),
                    AllOf(HasSubstr(JsonText::kTooDeep), Not(HasSubstr("[["))));
        EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(status == 200 ? 1 : 0), Each(HasSubstr(JsonText::kTooDeep))))
            << status;
    }
    EXPECT_EQ(calls, std::size(cases));
    EXPECT_FALSE(LogHolds("[[["));

    // A board's id is a text, which the log would read as JSON.
    EXPECT_EQ(JsonText::ForLog(deep), JsonText::kTooDeep);
    // The other side of the limit: a text made with kMaxNesting itself goes to the log unchanged.
    const std::string shallow = Testing::NestedTooDeep(Engine::kMaxNesting);
    EXPECT_EQ(JsonText::ForLog(shallow), shallow);
}

TEST_F(WebClient, ABadNameSpoilsNoBoard) {
    // Neither byte is valid here: FF never occurs in UTF-8, and C3 opens a pair that the closing
    // quote cuts short. Each one becomes U+FFFD, the three bytes EF BF BD, and the rest of the
    // board is kept.
    server.AlwaysReply({.body = "{\"leaderboards\":[{\"id\":\"coins\",\"scores\":[{\"name\":\"A\xff\xc3\"}]}]}"});
    std::optional<LeaderboardCollectionResponse> response;
    std::optional<std::string> error;
    host.StartRoutine(LeaderboardAPI::List(auth, {"coins"}, Into(response, error)));
    Exchange();
    ASSERT_TRUE(response);
    EXPECT_EQ((*response->Leaderboards)[0].Scores[0].Name, "A\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(WebClient, ATransferThatFailsOrNeverEndsNeitherBlocksNorCallsTwice) {
    std::optional<OkResponse> response;
    std::optional<std::string> error;
    // The first reply breaks off in the middle of its body, and the second is a body of 2,097,152
    // spaces. Both have to end in an error text and a single call.
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{.body = "{\"resp", .brokenOff = true},
                                               LoopbackServer::Reply{.body = std::string(2 << 20, ' ')}}) {
        server.AlwaysReply(reply);
        host.StartRoutine(LeaderboardAPI::Set(auth, {}, Into(response, error)));
        Exchange();
        EXPECT_FALSE(response);
        EXPECT_THAT(error, Optional(HasSubstr("request status code")));
    }
    EXPECT_EQ(calls, 2);

    // With no answer the frames still run on, and 120 of them bring no callback. Destroying the
    // host ends its routine, and the count of 0 shows that the transfer does not linger in the
    // client.
    server.NeverReply();
    host.StartRoutine(LeaderboardAPI::Set(auth, {}, Into(response, error)));
    Exchange(120);
    EXPECT_EQ(calls, 2);
    host.Owner().DestroyNow();
    RunFrames(2);
    EXPECT_EQ(client.TransferCount(), 0);
}

TEST_F(WebClient, ARefusedConnectionIsAnErrorText) {
    // From here on requests go through this client. Exchange would still serve the fixture's
    // `client`, so the loop below polls the new one itself.
    Platform::CurlHttpClient& dead = HttpClient::Install<Platform::CurlHttpClient>(LoopbackServer::DeadHost());
    std::optional<OkResponse> response;
    std::optional<std::string> error;
    host.StartRoutine(LeaderboardAPI::Set(auth, {}, Into(response, error)));
    // How soon a refusal arrives is up to the system, so the loop stops at the first callback and
    // gives up after 600 frames.
    for (int frame = 0; frame < 600 && calls == 0; ++frame) {
        dead.Poll();
        RunFrames();
    }
    EXPECT_EQ(calls, 1);
    // No reply means no HTTP status, which is reported as 0.
    EXPECT_THAT(error, Optional(HasSubstr("request status code: 0")));
}

TEST_F(WebClient, NoTokenReachesTheLogFromRequestsRepliesOrErrors) {
    platform.device->editor = true; // with the lines that only a developer sees
    const std::string storedToken = "stored.JWT.value";
    WithProperties::Cloud().JWT = storedToken;
    WithProperties::Cloud().FacebookAccessToken = "fb-access";
    CloudString& jwt = WithProperties::Cloud().JWT;
    const std::vector<CloudBaseVariable*> variables{&jwt, &WithProperties::Cloud().FacebookAccessToken};
    // Here the tokens are in the body that is sent, besides the one in the header. The next two
    // requests bring new ones in replies, first as a member of the record and then as the value of
    // a property.
    host.StartRoutine(PropertiesAPI::SetVariables(auth, variables, {}));
    Exchange();

    server.AlwaysReply({.body = R"({"jwt":"fresh.token","user_id":"u2","user_name":"Ann","timestamp":1})"});
    host.StartRoutine(AuthenticationAPI::Guest(auth, {}, {}));
    Exchange();

    server.AlwaysReply({.body = R"({"props_sections":[{"section":"CLOUD","data":{"CLOUD_JWT":"server.jwt",)"
                                R"("CLOUD_APPLE_TOKEN":"apple-tok"}}]})"});
    host.StartRoutine(PropertiesAPI::LoadVariables(auth, {"CLOUD"}, {}));
    Exchange();

    // The bodies range from proper JSON and a plain sentence that repeats the sent token to JSON
    // cut short within the token and a page with JSON inside. Hiding therefore cannot depend on
    // parsing the body, nor on the exact case and spacing of a member's name.
    for (const std::string& body : std::vector<std::string>{
             R"({"error":"bad","token":"err.token"})", "no such token " + std::string(kToken),
             // not JSON, yet with the members named
             R"({"error":"bad","user_id":"u2","jwt":"cut.tok)", R"(<p>{"error":"bad", "Token" : "page.token"}</p>)"}) {
        server.AlwaysReply({.status = 401, .body = body});
        std::optional<OkResponse> response;
        std::optional<std::string> error;
        host.StartRoutine(LeaderboardAPI::Set(auth, {}, Into(response, error)));
        Exchange();
        ASSERT_TRUE(error);
        // Puts the text that the callback received into the log, so that the search below covers
        // it as well.
        Log::Error("{}", *error);
    }
    // These are the four lines logged just above; a 401 adds no error line of its own.
    EXPECT_THAT(log.TakeErrors(), SizeIs(4));
    // Shows that the requests were logged at all. On an empty log the searches for tokens below
    // would find nothing and prove nothing.
    EXPECT_TRUE(LogHolds("[API] requesting url"));
    EXPECT_TRUE(LogHolds(R"("user_id":"u2")")) << "the rest of a text that is not JSON is logged";
    for (const std::string& secret : std::vector{
             std::string(kToken), storedToken, std::string("fb-access"), std::string("fresh.token"),
             std::string("server.jwt"), std::string("apple-tok"), std::string("err.token"), std::string("cut.tok"),
             std::string("page.token"), GlobalProperties::Storage().Password, GlobalProperties::Storage().Salt}) {
        EXPECT_FALSE(LogHolds(secret)) << secret;
    }
}

TEST_F(WebClient, ARedirectTakesTheTokenNowhere) {
    // A second server plays the target of the redirect, so a followed one would be seen in its
    // list.
    LoopbackServer elsewhere;
    server.AlwaysReply({.status = 302, .location = elsewhere.Host() + "/steal"});
    std::optional<OkResponse> response;
    std::optional<std::string> error;
    host.StartRoutine(LeaderboardAPI::Set(auth, {}, Into(response, error)));
    Exchange();
    // Exchange serves only the first server. Without this call a request to the other could stay
    // unread and the check for none would pass regardless.
    elsewhere.Serve(client);
    // The redirect is not followed but reported as an error, like other statuses that are neither
    // 200 nor 201.
    EXPECT_THAT(error, Optional(HasSubstr("status code: 302")));
    EXPECT_THAT(elsewhere.requests, IsEmpty());
}

TEST(Paths, PlaceholdersAreReplacedInOrderAndUnknownOnesStay) {
    const PathProperties ids{{"game_id", "g"}, {"app_id", "a"}};
    EXPECT_EQ(API::Resolve(AppAPI::SHOW_PATH, &ids), "/primary/v1/games/g/apps/a");
    // Without properties the path comes back as it is, placeholders included.
    EXPECT_EQ(API::Resolve(AppAPI::SHOW_PATH, nullptr), AppAPI::SHOW_PATH);
    const PathProperties some{{"game_id", "g"}};
    // One entry fills both places of `game_id`, while `app_id`, which has no entry, keeps its
    // braces.
    EXPECT_EQ(API::Resolve("/{{game_id}}/{{app_id}}/{{game_id}}", &some), "/g/{{app_id}}/g");
}

} // namespace
