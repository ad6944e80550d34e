/*
 * Tests the text commands that drive the game from outside. The fixture loads a list of buttons in
 * place of the game's own scene, sends command lines through Answer and reads the JSON replies,
 * while the last test feeds a whole stream to Serve. Clicks reach the tests as events: each button
 * emits its name, and the journal command hands over the names gathered since it was last asked.
 */
#include "engine/core/stage.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_button.h"
#include "framework/common/event_manager.h"
#include "framework/data/cloud.h"
#include "playtest/protocol.h"
#include "support/game_test.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Testing {
namespace {

using namespace Extensions::Ostrovane;
using Json = nlohmann::json;
using testing::HasSubstr;

/// Locks its button while a finger is on it, as a screen that is closing would.
class LocksWhenPressed final : public Component {
    // Switches the button off while the finger is still down, so the press ends without a click
    // and a tap on it is reported as unanswered.
    void OnFrame() override {
        if (auto& button = Owner().Require<UiButton>(); button.IsPressed()) button.interactable = false;
    }
};

/// A list of twenty buttons, five of them in view, each of which emits its name. The second is locked, the third
/// hidden, the fourth wholly faded out and the fifth locks when pressed.
void BuildList(Scene& scene) {
    scene.Add("Bus").Add<EventManager>();
    Object& screen = scene.Add("Screen");
    screen.Add<Widget>(Vec2(kFill));
    screen.Add<Canvas>();
    Object& list = screen.AddChild("List");
    list.Add<Widget>(Vec2(540, 960));
    list.Add<Layout>(kVertical);
    list.Add<ScrollView>();
    for (int row = 0; row < 20; ++row) {
        Object& object = list.AddChild(fmt::format("Row:{}", row));
        object.Add<Widget>(Vec2(540, 192));
        UiButton& button = object.Add<UiButton>();
        button.interactable = row != 1;
        button.clicked.Connect(object, [name = object.name] { EventManager::EmitEvent(name); });
        object.SetActive(row != 2);
        if (row == 3) object.Require<Widget>().opacity = 0;
        if (row == 4) object.Add<LocksWhenPressed>();
    }
}

class PlaytestTest : public GameTest {
protected:
    PlaytestTest() { OpenList(); }

    // Needed again after each Restart, since the new game knows nothing of a scene added to the
    // old one.
    void OpenList() {
        Stage::AddScene("List", BuildList);
        Stage::Load("List");
        game->RunFrames();
    }

    Json Ask(std::string_view line) { return Json::parse(Playtest::Answer(*game, line)); }
    // Empty when the reply carries no error, which is how the tests recognise success.
    std::string ErrorOf(std::string_view line) { return Ask(line).value("error", ""); }
};

TEST_F(PlaytestTest, ATapIsARealTouchThatScrollsToItsButton) {
    // No command lifts this finger before the first tap, so the taps have to work in spite of it.
    Ask("touch 0.1 0.9");
    EXPECT_EQ(ErrorOf("tap Row:0"), "");
    EXPECT_EQ(ErrorOf("tap Row:19"), "");
    EXPECT_EQ(Ask("journal")["events"], Json({"Row:0", "Row:19"}));
    EXPECT_EQ(Ask("journal")["events"], Json::array());
}

TEST_F(PlaytestTest, AButtonThatAPlayerCouldNotPressCannotBeTapped) {
    EXPECT_THAT(ErrorOf("tap Row:1"), HasSubstr("not interactable"));
    EXPECT_THAT(ErrorOf("tap Row:2"), HasSubstr("no button"));
    EXPECT_THAT(ErrorOf("tap Row:3"), HasSubstr("no button"));
    EXPECT_THAT(ErrorOf("tap Row:4"), HasSubstr("did not answer"));
    ChannelSdk::Get().Call("ShowLogin");
    EXPECT_THAT(ErrorOf("tap Row:0"), HasSubstr("covered"));
    EXPECT_EQ(game->ReadState().buttons.size(), 1);
    EXPECT_EQ(Ask("journal")["events"], Json::array());
}

TEST_F(PlaytestTest, FractionsAreOfTheWholeScreenWithItsBars) {
    options.size = {1080, 960};
    Restart();
    OpenList();
    // The canvas is 1080 by 1920, so a height of 960 pixels shows it at half size: 540 pixels
    // wide, with a bar of 270 on each side. The list of 540 units is then 270 pixels wide and,
    // being centred, starts at pixel 405, and 405 / 1080 = 0.375.
    EXPECT_EQ(Ask("state")["buttons"][0]["rect"].get<std::vector<float>>()[0], 0.375f);
    Ask("touch 0.25 0.5");
    Ask("frames 1");
    // A quarter of 1080 is pixel 270, where the picture begins after the left bar, so x is 0. Half
    // the height is 960 of the canvas's 1920.
    EXPECT_EQ(Input::Finger().value().position, Vec2(0, 960));
}

TEST_F(PlaytestTest, ARewardedAdvertWaitsForItsCommand) {
    int rewards = 0;
    ChannelSdk::Get().messageSent.Connect(*game, [&](auto&&...) { ++rewards; });
    for (const auto& [command, expected] : {std::pair{"advert close", 0}, {"advert reward", 1}}) {
        ChannelSdk::Get().Call("showRewardAd", R"({"videoId":228})");
        // Long enough to show that the advert does not end by itself.
        Ask("frames 600");
        EXPECT_EQ(Ask("state")["advert"], 228);
        Ask(command);
        EXPECT_EQ(Ask("state")["advert"], nullptr);
        EXPECT_EQ(rewards, expected);
    }
    EXPECT_EQ(Ask("journal")["adverts"][1], Json({{"method", "showRewardAd"}, {"id", 228}}));
}

TEST_F(PlaytestTest, SetIgnoresThePersistenceRuleAndOutlastsALoadStillToCome) {
    CloudInt record("TEST", "RECORD", PersistenceType::Highest, 9);
    EXPECT_EQ(ErrorOf("set RECORD 4"), "");
    EXPECT_THAT(ErrorOf("set RECORD many"), HasSubstr("many"));
    // Puts back the higher value and then announces a finished load. The 4 from the command must
    // come into force again, although the rule Highest would prefer 9.
    record = 9;
    Cloud::Storage().loaded.Emit();
    EXPECT_EQ(Ask("get RECORD")["value"], "4");
}

TEST_F(PlaytestTest, ABadCommandIsRefusedAndChangesNothing) {
    const Json before = Ask("state");
    // The lines cover missing, surplus, malformed and out-of-range arguments as well as unknown
    // names. Since the state is compared afterwards, a line such as "frames 2 drew" must be
    // refused before a single frame runs.
    for (const char* line : {"",
                             "dance",
                             "\xff",
                             "frames",
                             "frames -1",
                             "frames 2x",
                             "frames 2 drew",
                             "touch 0.5",
                             "touch 2 0",
                             "touch nan 0",
                             "tap",
                             "get NOTHING",
                             "set NOTHING 1",
                             "advert reward",
                             "advert skip",
                             "autopilot maybe",
                             "clock 1e99",
                             "screenshot",
                             "screenshot /nowhere/a.png",
                             "quit now"}) {
        EXPECT_EQ(Ask(line)["ok"], false) << line;
    }
    EXPECT_EQ(Ask("state"), before);
    EXPECT_FALSE(game->HasQuit());
}

TEST_F(PlaytestTest, EachLineGetsOneAnswerUntilTheGameQuits) {
    const DateTime start = Calendar::UtcNow();
    Log::Error("not \xff UTF-8");
    // Mixes both kinds of line ending. Of the six commands the fifth is quit, so the last one gets
    // no reply and five answers are expected.
    std::istringstream commands("frames 60\r\nclock -86400\ndance\njournal\nquit\nframes 60\n");
    std::stringstream answers;
    Playtest::Serve(*game, commands, answers);

    std::vector<Json> lines;
    for (std::string line; std::getline(answers, line);) lines.push_back(Json::parse(line));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_GE(lines[0]["ms"]["max"], lines[0]["ms"]["p50"]);
    EXPECT_EQ(lines[3]["log"].back()["level"], "error");
    // Sixty frames move the calendar on by one second, and the clock command moves it back by a
    // day of 86400.
    EXPECT_EQ(Calendar::UtcNow() - start, std::chrono::seconds(1 - 86400));
    // Taking the errors also empties the recorder; otherwise the line logged on purpose above
    // would fail the test when the fixture is destroyed.
    EXPECT_EQ(game->ReadState().counts.errors, log.TakeErrors().size());
}

} // namespace
} // namespace Testing
