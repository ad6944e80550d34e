#include "engine/ui/scroll_view.h"
#include "framework/common/event_manager.h"
#include "framework/ui/menus_manager.h"
#include "loopback/loopback_server.h"
#include "online/leaderboards/menu_leaderboard.h"
#include "platform/web/curl_http_client.h"
#include "platform/web/web_service_stand_in.h"
#include "support/game_test.h"

#include <nlohmann/json.hpp>

namespace {

using namespace Extensions::Ostrovane;
using namespace Extensions::Ostrovane::UI::Leaderboards;
using namespace testing;
using Testing::LoopbackServer;

// Matches a whole text, not a part of one, so "7" is not found in "70".
bool Shows(const Playtest::State& state, std::string_view text) { return std::ranges::count(state.texts, text) > 0; }

struct Leaderboards : Testing::GameTest {
    void OpenLeaderboard() {
        ASSERT_TRUE(RunUntilButton("Buttons.LeaderboardButton"));
        game->Tap("Buttons.LeaderboardButton");
    }

    /// Shows this text on the pane of that tab.
    AssertionResult ShowsOnTab(std::string_view tab, std::string_view text) {
        game->Tap(tab);
        return RunUntil([&] { return Shows(game->ReadState(), text); }, 2);
    }
};

TEST_F(Leaderboards, AgreeingShowsThePlayersRowOnBothTabsAlsoAfterARestart) {
    ASSERT_TRUE(RunUntilButton("Buttons.LeaderboardButton"));
    // Level and coins are set before the screen opens, so the rows have known values: 4200 coins
    // are shown as 4.2K.
    game->Set("GAME_LEVEL", "7");
    game->Set("GAME_TOTAL_COINS", "4200");
    OpenLeaderboard();
    ASSERT_TRUE(RunUntilButton("Consent.Agree"));
    game->Tap("Consent.Agree");
    EXPECT_TRUE(ShowsOnTab("LeaderboardTabButton:Levels", "7"));
    EXPECT_TRUE(Shows(game->ReadState(), "You"));
    EXPECT_TRUE(ShowsOnTab("LeaderboardTabButton:Coins", "4.2K"));

    Restart();
    ASSERT_TRUE(RunUntilButton("Buttons.LeaderboardButton"));
    // The start menu's button tells the player's place on the levels board.
    EXPECT_TRUE(RunUntil([&] { return game->ReadState().FindButton("Buttons.LeaderboardButton")->text == "1"; }, 1));
    OpenLeaderboard();
    ASSERT_TRUE(RunUntil([&] { return Shows(game->ReadState(), "You"); }, 2));
    // The consent given before the restart was saved, so the dialog does not come back.
    EXPECT_FALSE(game->ReadState().FindButton("Consent.Agree"));
    EXPECT_TRUE(ShowsOnTab("LeaderboardTabButton:Coins", "4.2K"));
    EXPECT_TRUE(ShowsOnTab("LeaderboardTabButton:Levels", "7"));
}

TEST_F(Leaderboards, LeavingTheConsentDialogGoesBackAndSendsNothing) {
    OpenLeaderboard();
    ASSERT_TRUE(RunUntilButton("Consent.Leave"));
    game->Tap("Consent.Leave");
    ASSERT_TRUE(RunUntilButton("Buttons.LeaderboardButton"));
    // Gives a request that was wrongly started time to leave its trace before the file is looked
    // for.
    game->RunSeconds(0.2f);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / Platform::WebServiceStandIn::kFileName));
    EXPECT_EQ(game->Get("CLOUD_GDPR_CONSENT"), "False");
}

/// A crowded board on a server that the test answers.
struct CrowdedBoards : Leaderboards {
    static constexpr std::string_view kList = "/leaderboard/v1/scores/list";
    static constexpr std::string_view kSet = "/leaderboard/v1/scores";
    static constexpr int kRows = 100;
    // An index from 0: the player's row has value 940 and position 61, far enough down that the
    // board has to scroll.
    static constexpr int kMine = 60;

    CrowdedBoards() {
        options.host = server.Host();
        Restart();
        EXPECT_TRUE(RunUntilButton("Buttons.LeaderboardButton"));
        // Consent is given only after the start menu has appeared, so the menu asks for no place
        // in this run and the first list request is the screen's. After a further restart there
        // are two.
        game->Set("CLOUD_GDPR_CONSENT", "True");
        // `holdBoards` and `boards` are read when a request is offered, so a test can change
        // either after this point. Giving nothing keeps the request parked for the next `Serve`.
        server.respond = [this](const LoopbackServer::Request& request) -> std::optional<LoopbackServer::Reply> {
            if (request.path != kList) return LoopbackServer::Reply{.body = "{}"};
            if (holdBoards) return std::nullopt;
            return LoopbackServer::Reply{.body = boards.dump()};
        };
        nlohmann::json rows = nlohmann::json::array();
        // A mix of good, lower-case, empty, path-like and unknown codes. Only "qq" is expected to
        // be logged, and just once, although it stands on 16 rows of each board.
        const char* countries[] = {"DE", "jp", "", "../../Fonts/x", "qq", "Br"};
        for (int row = 0; row < kRows; ++row) {
            rows.push_back({{"value", 1000 - row},
                            {"type", row == kMine ? "me"
                                     : row < 3    ? "top"
                                                  : "row"},
                            {"name", fmt::format("Pilot {:03}", row)},
                            {"country", countries[row % std::size(countries)]},
                            {"position", row + 1}});
        }
        // The third board has an id the game does not know, and each reply that carries it is
        // expected to log one error line.
        boards = {{"leaderboards",
                   {{{"id", "shardvane-levels"}, {"scores", rows}},
                    {{"id", "shardvane-coins"}, {"scores", rows}},
                    {{"id", "someone-elses"}, {"scores", rows}}}}};
    }

    Platform::CurlHttpClient& Client() { return dynamic_cast<Platform::CurlHttpClient&>(HttpClient::Get()); }

    // Serves before each look at the condition, so replies move along between frames. A plain
    // `RunUntil` would leave all requests parked.
    AssertionResult Serve(const std::function<bool()>& condition) {
        return RunUntil([&] {
            server.Serve(Client());
            return condition();
        });
    }

    // Searches the list of menus, so the screen is found after it has closed too. It returns a
    // reference and therefore throws when there is none.
    MenuLeaderboard& Menu() {
        for (const Handle<BaseMenu>& menu : MenusManager::Instance()->menus) {
            if (auto* leaderboard = dynamic_cast<MenuLeaderboard*>(menu.Get())) return *leaderboard;
        }
        throw std::logic_error("no leaderboard screen");
    }

    /// Those that arrived at that path.
    std::vector<LoopbackServer::Request> To(std::string_view path) const {
        std::vector<LoopbackServer::Request> found;
        // The paths must be equal, so asking for `kSet` does not also count `kList`, which begins
        // with the same text. `requests` is filled only by `Serve` on this thread, so no lock is
        // needed.
        std::ranges::copy_if(server.requests, std::back_inserter(found),
                             [path](const auto& r) { return r.path == path; });
        return found;
    }

    std::size_t Rows(LeaderboardType type) {
        return (type == LeaderboardType::Coins ? Menu().coinsContainer : Menu().levelsContainer)->Children().size();
    }

    // Built before the constructor's body runs, so its address is ready when the options are
    // filled.
    LoopbackServer server;
    nlohmann::json boards;
    bool holdBoards = false;
};

TEST_F(CrowdedBoards, TheBoardScrollsToThePlayersRowAndARenderReplacesItsRows) {
    OpenLeaderboard();
    ASSERT_TRUE(Serve([&] { return Menu().myScoresLevels && Menu().myScoresCoins; }));
    game->RunFrames(3);
    EXPECT_THAT(log.TakeErrors(),
                UnorderedElementsAre(HasSubstr("someone-elses"), "missing country code and sprite: qq"));

    ScrollView& view = *Menu().levelsScrollView->mScrollRect;
    EXPECT_GT(view.ContentPosition(), 0);
    // However often the tab is shown again.
    for (int snap = 0; snap < 4; ++snap) {
        // The position is checked before each snap: the first pass tests where opening the board
        // left it, and the later ones test that snapping again does not move the row out of the
        // window.
        const Rect window = view.Owner().Require<Widget>().ScreenRect();
        const Rect mine = Menu().myScoresLevels->Require<Widget>().ScreenRect();
        EXPECT_GE(mine.min.y, window.min.y) << "the player's row lies wholly in the window";
        EXPECT_LE(mine.max.y, window.max.y);
        Menu().levelsScrollView->SnapTo(*Menu().myScoresLevels);
    }
    EXPECT_TRUE(Shows(game->ReadState(), "You"));
    game->Screenshot(data.Path() / "crowded_board.png");

    // Signing in makes the open screen ask for the boards once more.
    EventManager::EmitEvent(MenuLeaderboard::AUTH_SIGNED_IN_EVENT_NAME, true);
    // Two list requests and no transfer left mean that the second reply has been received in full.
    ASSERT_TRUE(Serve([&] { return To(kList).size() == 2 && Client().TransferCount() == 0; }));
    game->RunFrames(3);
    // Still 100 rows and not 200, so the second render replaced the first.
    EXPECT_EQ(Rows(LeaderboardType::Levels), kRows);
    EXPECT_EQ(Rows(LeaderboardType::Coins), kRows);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("someone-elses")));
}

TEST_F(CrowdedBoards, AHugeReplyShowsTheFirstRowsOfEachBoardAndThePlayersOwn) {
    nlohmann::json& levels = boards["leaderboards"][0]["scores"];
    // Copies the last row until the levels board has 1000 entries.
    for (int row = kRows; row < 10 * kRows; ++row) levels.push_back(levels[row - 1]);
    // Moves the player from row 60 to the very last entry, beyond the rows that are shown as a
    // matter of course.
    levels[kMine]["type"] = "row";
    levels.back()["type"] = "me";
    nlohmann::json& all = boards["leaderboards"];
    // These 2000 unknown boards follow "someone-elses" in the reply, and only that first one may
    // be logged, so a huge reply cannot flood the log.
    for (int board = 0; board < 2000; ++board) all.push_back({{"id", fmt::format("unknown-{}", board)}});
    // The coins board now comes four times in one reply, yet its rows must be shown only once.
    for (int copy = 0; copy < 3; ++copy) all.push_back(all[1]);

    OpenLeaderboard();
    ASSERT_TRUE(Serve([&] { return Menu().myScoresLevels && Menu().myScoresCoins; }));
    game->RunFrames(3);

    // The first `kMaxRows` entries and one more for the player, which the next check finds at the
    // end.
    EXPECT_EQ(Rows(LeaderboardType::Levels), MenuLeaderboard::kMaxRows + 1);
    EXPECT_EQ(Rows(LeaderboardType::Coins), kRows);
    EXPECT_EQ(Menu().levelsContainer->Children().back(), Menu().myScoresLevels.Get());
    EXPECT_THAT(log.TakeErrors(), UnorderedElementsAre(HasSubstr("someone-elses"), HasSubstr("sprite: qq")));
}

TEST_F(CrowdedBoards, AReplyAfterTheScreenClosedAddsNothing) {
    holdBoards = true;
    OpenLeaderboard();
    // Makes sure the request has reached the server before the screen closes, so the reply really
    // is late.
    ASSERT_TRUE(Serve([&] { return To(kList).size() == 1; }));
    game->Tap("LeaderboardOkButton");
    holdBoards = false;
    ASSERT_TRUE(Serve([&] { return Client().TransferCount() == 0; }));
    game->RunFrames(3);
    EXPECT_EQ(Rows(LeaderboardType::Levels), 0);
    EXPECT_FALSE(Menu().myScoresLevels);
    // The reply was still read, hence the line about the unknown board, but no row was built,
    // hence none about "qq".
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("someone-elses")));
}

} // namespace

namespace {

TEST_F(CrowdedBoards, RequestsAfterARestartCarryTheStoredIdentity) {
    // The identity goes into the save before the restart, so the new run has to load it from
    // there.
    game->Set("CLOUD_JWT", "stored.token");
    game->Set("CLOUD_USER_ID", "u7");
    Restart();
    ASSERT_TRUE(RunUntilButton("Buttons.LeaderboardButton"));
    // This does not lose the start menu's request: a request is recorded by `Serve`, which has not
    // run since the restart.
    server.requests.clear();
    OpenLeaderboard();
    ASSERT_TRUE(Serve([&] { return static_cast<bool>(Menu().myScoresLevels); }));
    // The start menu's place on the board and the screen's rows.
    ASSERT_THAT(To(kList), SizeIs(2));
    EXPECT_THAT(To(kList),
                Each(Field(&LoopbackServer::Request::headers, Contains(Pair("Authorization", "stored.token")))));

    EventManager::EmitEvent(MenuLeaderboard::AUTH_SIGNED_IN_EVENT_NAME, true);
    // The sign-in also sends the player's score, and its body must name the stored user.
    ASSERT_TRUE(Serve([&] { return To(kSet).size() == 1; }));
    EXPECT_THAT(To(kSet)[0].body, HasSubstr(R"("user_id":"u7")"));
    EXPECT_THAT(log.TakeErrors(), Each(AnyOf(HasSubstr("someone-elses"), HasSubstr("sprite: qq"))));
}

} // namespace

namespace {

TEST_F(CrowdedBoards, ABadServerCostsAnErrorLineAtMostAndNeitherHoldsTheGameNorChangesItsSave) {
    // In order: no answer, an error status with a page that is not JSON, valid JSON of the wrong
    // shape, and a body cut short.
    const std::function<std::optional<LoopbackServer::Reply>(const LoopbackServer::Request&)> servers[] = {
        [](const LoopbackServer::Request&) { return std::nullopt; },
        [](const LoopbackServer::Request&) { return LoopbackServer::Reply{.status = 503, .body = "<html>busy"}; },
        [](const LoopbackServer::Request&) { return LoopbackServer::Reply{.body = R"({"leaderboards":7})"}; },
        [](const LoopbackServer::Request&) { return LoopbackServer::Reply{.body = "{\"leaderb", .brokenOff = true}; },
    };
    for (const auto& respond : servers) {
        server.respond = respond;
        Restart();
        ASSERT_TRUE(RunUntilButton("Buttons.LeaderboardButton"));
        game->Set("GAME_LEVEL", "9");
        OpenLeaderboard();
        ASSERT_TRUE(RunUntil([&] {
            server.Serve(Client());
            // The start menu's request and the screen's. The silent server counts too, because a
            // parked request is recorded before it is offered.
            return To(kList).size() == 2;
        }));
        // Lets time pass, then serves once more and runs frames, so that late requests and their
        // errors are in before the log is read.
        game->RunSeconds(0.5f);
        server.Serve(Client());
        game->RunFrames(10);
        // The update check's request, the start menu's and the screen's.
        EXPECT_THAT(log.TakeErrors(), SizeIs(Le(3)));
        EXPECT_EQ(Rows(LeaderboardType::Levels), 0);
        game->Tap("LeaderboardOkButton");
        EXPECT_EQ(game->Get("GAME_LEVEL"), "9");
        // The count of two starts afresh for the next server. Requests still parked from the
        // silent one are offered again but not recorded a second time.
        server.requests.clear();
    }
    server.NeverReply();
    Restart();
    ASSERT_TRUE(RunUntilButton("Buttons.LeaderboardButton"));
    OpenLeaderboard();
    game->RunFrames(10);
    // Ending the game must neither hang nor crash while its transfers are open.
    game.reset(); // with its requests still unanswered
    // The game has been destroyed, so the new host is picked up by the run that `Restart` begins.
    options.host = LoopbackServer::DeadHost();
    Restart();
    ASSERT_TRUE(RunUntilButton("Buttons.LeaderboardButton"));
    OpenLeaderboard();
    std::vector<std::string> errors;
    EXPECT_TRUE(RunUntil(
        [&] {
            // Each look empties the log, so the lines are gathered across frames until all three
            // are there.
            std::ranges::copy(log.TakeErrors(), std::back_inserter(errors));
            return errors.size() >= 3;
        },
        5));
    // The update check's, the start menu's and the screen's, each refused once.
    EXPECT_THAT(errors,
                ElementsAre(HasSubstr("status code: 0"), HasSubstr("status code: 0"), HasSubstr("status code: 0")));
    // Failed requests must leave the saved consent as it was.
    EXPECT_EQ(game->Get("CLOUD_GDPR_CONSENT"), "True");
}

} // namespace
