#include "framework/data/cloud.h"
#include "loopback/loopback_server.h"
#include "platform/web/curl_http_client.h"
#include "support/game_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <thread>

namespace Testing {
namespace {

using namespace testing;
using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;

using Progress = std::map<std::string, std::optional<std::string>, std::less<>>;

/// Each persisted value that is not the same in both, with both values.
std::vector<std::string> Differences(const Progress& found, const Progress& expected) {
    std::vector<std::string> differences;
    const auto text = [](const Progress& progress, const std::string& name) {
        const auto value = progress.find(name);
        return value == progress.end() ? "missing" : value->second.value_or("null");
    };
    std::set<std::string> names;
    for (const auto& [name, value] : found) names.insert(name);
    for (const auto& [name, value] : expected) names.insert(name);
    for (const std::string& name : names) {
        if (text(found, name) != text(expected, name)) {
            differences.push_back(fmt::format("{}: {}, not {}", name, text(found, name), text(expected, name)));
        }
    }
    return differences;
}

/// One way in which a web service answers every request wrongly.
struct Misbehaviour {
    std::string name;
    /// Nothing: the reply never comes.
    std::function<std::optional<Reply>(const Request&, const std::string& elsewhere)> answer;
    bool answers = true;
};

/// Every member of every record of the service, of a type that it is not, or at an edge of its type.
const std::string kWrongTypes = R"({"response":7,"name":{},"version":[1],"game_id":false,"app_id":1e308,)"
                                R"("force_update_enabled":"yes","jwt":["t"],"user_id":-1,"user_name":null,)"
                                R"("network":{"a":"b"},"network_id":9223372036854775808,"timestamp":"1e308",)"
                                R"("leaderboards":{"id":"levels"},"props_sections":"GAME"})";

/// Members of the right types with values that no sound service sends.
std::string EdgeValues() {
    return R"({"response":"\u0000","name":"\ud800","version":"99999999999.99999999999.1","game_id":"g","app_id":"a",)"
           R"("force_update_enabled":true,"jwt":"x\u0000y","user_id":"\udfff","user_name":")" +
           std::string(100'000, 'W') +
           R"(","timestamp":9223372036854775807,"leaderboards":[{"id":"levels","scores":[)"
           R"({"value":1e308,"type":"me","name":"","position":-2147483648,"timestamp":-1},)"
           R"({"value":-1e308,"type":"top","position":2147483647,"country":"\u0000\u0000"}]},)"
           R"({"id":null,"scores":[]}],)"
           R"("props_sections":[{"section":"GAME","data":{"GAME_LEVEL":"-1","GAME_COINS":"1e308"}}]})";
}

/// A valid record's opening, cut short.
const std::string kTruncated = R"({"leaderboards":[{"id":"levels","scores":[{"value":3,"na)";

std::vector<Misbehaviour> Misbehaviours() {
    return {
        {"500 with a page",
         [](const Request&, const std::string&) {
             return Reply{.status = 500, .body = "<html><body><h1>Internal Server Error</h1></body></html>"};
         }},
        {"truncated JSON", [](const Request&, const std::string&) { return Reply{.body = kTruncated}; }},
        {"broken off", [](const Request&, const std::string&) { return Reply{.body = kTruncated, .brokenOff = true}; }},
        {"wrong types", [](const Request&, const std::string&) { return Reply{.body = kWrongTypes}; }},
        {"edge values", [](const Request&, const std::string&) { return Reply{.status = 201, .body = EdgeValues()}; }},
        {"huge body",
         [](const Request&, const std::string&) {
             std::string body = R"({"leaderboards":[)";
             while (body.size() < (std::size_t{3} << 20)) body += R"({"id":"levels","scores":[]},)";
             return Reply{.body = body + R"({"id":"coins"}]})"};
         }},
        {"redirect elsewhere",
         [](const Request& request, const std::string& elsewhere) {
             return Reply{.status = 307, .location = elsewhere + request.path};
         }},
        {"nested deep",
         [](const Request&, const std::string&) {
             return Reply{.status = 503, .body = std::string(20'000, '[') + std::string(20'000, ']')};
         }},
        {"many members",
         [](const Request&, const std::string&) {
             std::string body = R"({"leaderboards":[],)";
             for (int member = 0; body.size() < 1'000'000; ++member) body += fmt::format(R"("m{}":0,)", member);
             return Reply{.body = body + R"("jwt":"other"})"};
         }},
        {"no reply", [](const Request&, const std::string&) { return std::optional<Reply>(); }, false},
    };
}

/// The whole game played against a web service on this machine that answers every request wrongly in one way: the
/// start menu, the leaderboard after consent, a won level whose score is sent, and back. Every screen still leads
/// on, every frame runs, the token goes nowhere else, and the progress saved is what it would be with no service.
class HostileService : public GameTest {
protected:
    /// Plays the round on a fresh save; gives what it saved.
    Progress Play(const std::string& host, bool answers = true) {
        _answers = answers;
        const Playtest::TemporaryFolder save;
        game.reset();
        log.TakeErrors();
        options.data = save.Path();
        options.host = host;
        options.now = _start; // each round on the same days
        game.emplace(options);

        EXPECT_TRUE(RunUntilButton(kStartMenu));
        game->Set("CLOUD_JWT", kToken); // as after a sign-in in an earlier run
        Restart();
        EXPECT_TRUE(RunUntilButton(kStartMenu));
        Settle();
        game->SkipGuides();
        game->Tap("Buttons.LeaderboardButton");
        EXPECT_TRUE(RunUntilButton("Consent.Agree"));
        game->Tap("Consent.Agree");
        EXPECT_TRUE(RunUntilScreen("MENU_LEADERBOARD"));
        Settle();
        EXPECT_TRUE(RunUntilButton("LeaderboardOkButton"));
        game->Tap("LeaderboardOkButton");
        EXPECT_TRUE(RunUntilButton(kStartMenu));
        EXPECT_TRUE(StartLevel());
        game->SetAutopilot(true);
        EXPECT_TRUE(RunUntilButton("MenuVictory.GetCoinClick", 120));
        game->SetAutopilot(false);
        game->Tap("MenuVictory.GetCoinClick");
        EXPECT_TRUE(RunUntilButton(kStartMenu));
        Settle();
        EXPECT_FALSE(game->HasQuit());

        Progress progress;
        for (const auto* variable : Extensions::Ostrovane::Data::Cloud::Variables()) {
            progress.try_emplace(variable->Name(), variable->StringValue());
        }
        game.reset();
        // A reply that is refused says so; nothing else goes wrong.
        for (const std::string& error : log.TakeErrors()) {
            EXPECT_THAT(error, AnyOf(StartsWith("[API]"), StartsWith("[api#error]"), HasSubstr("[leaderboard]")));
        }
        return progress;
    }

    /// Runs 250 frames a millisecond apart, so that the replies under way come meanwhile: each frame asked for runs,
    /// however the service answers, and the game is still there.
    void Settle() {
        constexpr int kFrames = 250;
        const long first = game->ReadState().frame;
        for (int frame = 0; frame < kFrames; ++frame) {
            game->RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(game->ReadState().frame, first + kFrames);
        if (_answers) {
            const auto& client = dynamic_cast<const Platform::CurlHttpClient&>(Engine::HttpClient::Get());
            EXPECT_EQ(client.TransferCount(), 0) << "every reply has come and been read";
        }
    }

    static constexpr std::string_view kStartMenu = "GameManager.StartGame";
    static constexpr std::string_view kToken = "header.body.signature";
    const Engine::DateTime _start = options.now;
    bool _answers = true; // the service replies to each request, in its way
};

TEST_F(HostileService, EveryKindOfBadReplyLeavesTheGamePlayableAndItsProgressAlone) {
    const Progress unreachable = Play(LoopbackServer::DeadHost());
    ASSERT_FALSE(HasFailure());
    for (const Misbehaviour& misbehaviour : Misbehaviours()) {
        SCOPED_TRACE(misbehaviour.name);
        LoopbackServer service;
        LoopbackServer elsewhere;
        elsewhere.AnswerByItself([](const Request&) { return Reply{.body = R"({"response":"ok"})"}; });
        service.AnswerByItself([&misbehaviour, other = elsewhere.Host()](const Request& request) {
            return misbehaviour.answer(request, other);
        });

        const Progress progress = Play(service.Host(), misbehaviour.answers);
        EXPECT_THAT(Differences(progress, unreachable), IsEmpty());
        std::set<std::string> paths;
        bool tokenArrived = false;
        for (const Request& request : service.Received()) {
            paths.insert(request.path);
            const auto authorization = request.headers.find("Authorization");
            tokenArrived = tokenArrived || (authorization != request.headers.end() && authorization->second == kToken);
        }
        EXPECT_GE(paths.size(), 3) << "the round asks for the app record, the boards and a score's place";
        EXPECT_TRUE(tokenArrived) << "the requests that carry the token reach the service";
        EXPECT_EQ(elsewhere.Received().size(), 0) << "a redirect is never followed, with the token or without";
    }
}

} // namespace
} // namespace Testing
