/*
 * Plays the opening tutorial and the slow-motion hint through the running game, and checks the
 * screens, the journaled events and the saved step flags. In TutorialTest, Play appends to two
 * lists that the counting helpers read later, so a test drains the journal or clears a list where
 * earlier happenings would blur its counts. A step is closed by a fresh touch, which is why a lift
 * and a frame come before the touch. SlowMotionHintTest keeps no lists and reads the journal and
 * the buttons directly.
 */
#include "support/game_test.h"

#include "framework/common/event_manager.h"
#include "game/battle/arena/arena.h"
#include "game/battle/tutorial/menu_step_guides.h"

namespace Testing {
namespace {

using testing::ElementsAre;

/// A player who opens the game for the first time.
class TutorialTest : public GameTest {
protected:
    /// Plays for that long, reading each tutorial step that shows and touching the screen to go on, and otherwise
    /// keeping the finger down in the middle. Notes each change of the screen and every event.
    void Play(float seconds) {
        // Time is counted in passes of a sixtieth of a second: Play(12) makes 720. A pass that
        // closes a step calls RunFrames twice, so slightly more than the given time is played.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            const std::string screen = game->ReadState().screen;
            // Only a change is noted, so a step that stays for many frames is listed once. The
            // list must never be empty here, as back() needs an entry.
            if (screen != screens.back()) screens.push_back(screen);
            if (screen.starts_with("MENU_STEP_GUIDE_")) {
                game->Lift();
                game->RunFrames();
                game->Touch({0.5f, 0.85f});
            }
            game->RunFrames();
            // Taking the journal empties it, so each event is collected once.
            std::ranges::move(game->TakeJournal().events, std::back_inserter(events));
        }
    }

    // Counts whole names, and only among what Play collected; events that a test took from the
    // journal itself are not in the list.
    int Count(std::string_view event) const { return static_cast<int>(std::ranges::count(events, event)); }

    /// Reads the step that shows with a fresh touch, and keeps the finger down to steer, as the battle runs slowly
    /// without it.
    void CloseTheStep() {
        // The frame between lift and touch lets the game see the finger gone; without it the held
        // finger would not count as a new touch.
        game->Lift();
        game->RunFrames();
        game->Touch({0.5f, 0.85f});
        game->RunFrames();
    }

    /// Plays on for that long under the autopilot, and gives the tutorial steps that showed meanwhile. The battle is
    /// to be still on its own screen at the end, where a step could have shown.
    std::vector<std::string> StepsShownWithin(float seconds) {
        // Starts from the screen of this moment, so a step that already shows counts as shown. The
        // events are not cleared here; that is left to the caller.
        screens = {game->ReadState().screen};
        game->SetAutopilot(true);
        Play(seconds);
        game->SetAutopilot(false);
        EXPECT_EQ(game->ReadState().screen, "BATTLE_MENU");
        std::vector<std::string> shown;
        std::ranges::copy_if(screens, std::back_inserter(shown),
                             [](const std::string& screen) { return screen.starts_with("MENU_STEP_GUIDE_"); });
        return shown;
    }

    /// The steps marked done, by number.
    std::vector<int> Finished() const {
        // Goes by ascending number, so the result can be compared directly with a list such as {1,
        // 2}. Any value but "True" counts as not done.
        std::vector<int> finished;
        for (int step = 1; step <= 3; ++step) {
            if (game->Get(fmt::format("GUIDES_STEP_{}_FINISHED", step)) == "True") finished.push_back(step);
        }
        return finished;
    }

    std::vector<std::string> screens{"BATTLE_MENU"};
    std::vector<std::string> events;
};

TEST_F(TutorialTest, ANewPlayersFirstBattleShowsTheThreeStepsInOrderOnceEachWithoutRestartingTheLevel) {
    ASSERT_TRUE(StartLevelAsNewPlayer());
    // Drops the events of the level's own start, so that the zero counts below speak only of the
    // time in which the steps are shown and closed.
    game->TakeJournal();
    Play(12);

    EXPECT_THAT(screens, ElementsAre("BATTLE_MENU", "MENU_STEP_GUIDE_1", "BATTLE_MENU", "MENU_STEP_GUIDE_2",
                                     "BATTLE_MENU", "MENU_STEP_GUIDE_3", "BATTLE_MENU"));
    EXPECT_EQ(Count("GUIDE_ENABLED"), 3);
    EXPECT_EQ(Count("GUIDE_DISABLED"), 3);
    EXPECT_EQ(Count("BATTLE_NEW_LEVEL"), 0) << "closing a step goes on with the level";
    EXPECT_EQ(Count("BATTLE_START_CRYSTAL_LEVEL"), 0);
    for (const char* step : {"GUIDES_STEP_1_FINISHED", "GUIDES_STEP_2_FINISHED", "GUIDES_STEP_3_FINISHED"})
        EXPECT_EQ(game->Get(step), "True") << step;
    const Playtest::State state = game->ReadState();
    EXPECT_EQ(Playtest::Field::Read().status, "NEW");
    EXPECT_EQ(state.level, 1);
    EXPECT_EQ(state.timeScale, 1) << "the battle runs again at full speed under the finger";
}

TEST_F(TutorialTest, AStepsCloseButtonGoesOnAsATouchDoesAndIsCounted) {
    ASSERT_TRUE(StartLevelAsNewPlayer());
    ASSERT_TRUE(RunUntilScreen("MENU_STEP_GUIDE_1", 5));
    game->TakeJournal();
    game->Tap("Guides.CloseButton");
    EXPECT_EQ(game->ReadState().screen, "BATTLE_MENU");
    // The journal is taken once and kept, as a second call would no longer hold what the tap
    // caused.
    const Playtest::Happenings journal = game->TakeJournal();
    EXPECT_THAT(journal.analytics, testing::Contains(testing::HasSubstr("pressed_close_btn")));
    EXPECT_EQ(std::ranges::count(journal.events, "GUIDE_CLOSE"), 1) << "the press is not a touch that closes it again";
    EXPECT_EQ(game->Get("GUIDES_STEP_1_FINISHED"), "True");
    EXPECT_TRUE(RunUntilScreen("MENU_STEP_GUIDE_2", 5)) << "the next step follows";
}

TEST_F(TutorialTest, TheThirdStepWritesWhereToGoOutFromUnderTheCrystals) {
    ASSERT_TRUE(StartLevelAsNewPlayer());
    // The finger goes down before the first wait, as the battle runs slowly without it.
    game->Touch({0.5f, 0.85f});
    for (const char* step : {"MENU_STEP_GUIDE_1", "MENU_STEP_GUIDE_2"}) {
        ASSERT_TRUE(RunUntilScreen(step, 10));
        CloseTheStep();
    }
    ASSERT_TRUE(RunUntilScreen("MENU_STEP_GUIDE_3", 10));
    game->RunSeconds(1);

    const Engine::WorldText& words = *Shardvane::Scenes::GameScene::MenuStep3Guide::Instance()->moveHere;
    ASSERT_TRUE(words.Owner().IsActive());
    EXPECT_EQ(words.text, "Move here");
    const Engine::Vec2 at = words.Owner().Point();
    // The text reaches half its width to either side of its point, and abs lets the right wall
    // stand for both. Centred at -1.5 with a width of 2 it reaches -2.5, so the border must lie
    // beyond 2.5.
    EXPECT_LT(std::abs(at.x) + words.maxWidth / 2, Shardvane::Scenes::GameScene::WallRight::Instance()->BorderX())
        << "within the walls";
    int crystals = 0;
    for (const Playtest::Thing& thing : Playtest::Field::Read().things) {
        if (thing.kind != Playtest::ThingKind::crystal) continue;
        ++crystals;
        // Only the sideways distance to the text's centre counts, at whatever height the crystal
        // hangs. With a radius of 0.5, a crystal at 1 clears a centre at 0.4 but not one at 0.6.
        EXPECT_GT(std::abs(thing.position.x - at.x), thing.radius) << "a crystal hangs over the way out";
    }
    // With no crystals the loop above would pass without having checked anything.
    EXPECT_GT(crystals, 0);

    CloseTheStep();
    EXPECT_FALSE(words.Owner().IsActive());
}

TEST_F(TutorialTest, AStepPutAwayByAnythingButATouchIsDoneAndNoOtherStepFollowsIt) {
    const struct {
        const char* story;
        // ASSERT macros return from the function around them, which must therefore give void; a
        // failed one ends the story's own function.
        std::function<void()> interrupt;
        std::vector<int> finished;
    } cases[] = {
        {"the pause over the first step",
         [&] {
             ASSERT_TRUE(RunUntilScreen("MENU_STEP_GUIDE_1", 5));
             game->Tap("SettingsButton");
             EXPECT_EQ(game->Get("GUIDES_STEP_1_FINISHED"), "True") << "done as soon as it is put away";
             game->Tap("SettingsCloseButton");
         },
         {1}},
        {"the garage over the first step",
         [&] {
             ASSERT_TRUE(RunUntilScreen("MENU_STEP_GUIDE_1", 5));
             game->Tap("UpgradeButton");
             game->Tap("Improvements.BackButton");
             ASSERT_TRUE(StartLevelAsNewPlayer());
         },
         {1}},
        {"leaving the level while the second step waits for its moment",
         [&] {
             ASSERT_TRUE(RunUntilScreen("MENU_STEP_GUIDE_1", 5));
             // This touch finishes step one and leaves step two waiting. Leaving the level then
             // marks step two done although it never showed, hence {1, 2}.
             CloseTheStep();
             game->Tap("SettingsButton");
             game->Tap("BattleExitButton");
             ASSERT_TRUE(StartLevelAsNewPlayer());
         },
         {1, 2}},
        {"quitting while the second step shows",
         [&] {
             ASSERT_TRUE(RunUntilScreen("MENU_STEP_GUIDE_1", 5));
             CloseTheStep();
             ASSERT_TRUE(RunUntilScreen("MENU_STEP_GUIDE_2", 5));
             Restart(std::chrono::minutes(1));
             ASSERT_TRUE(StartLevelAsNewPlayer());
         },
         // The store is written as the game closes, before its screens go; only the first step's close was saved.
         {1}},
    };
    for (const auto& [story, interrupt, finished] : cases) {
        SCOPED_TRACE(story);
        // Each story begins as the first start did.
        Restart();
        ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
        // The save outlives a restart, so the flags that the story before left behind are put back
        // before the level starts.
        for (int step = 1; step <= 3; ++step) game->Set(fmt::format("GUIDES_STEP_{}_FINISHED", step), "False");
        ASSERT_TRUE(StartLevelAsNewPlayer());
        interrupt();
        // Events of the story itself may still wait in the journal, and those of the previous
        // story in the list. Both are emptied, so that GUIDE_NEXT is counted only from here on.
        game->TakeJournal();
        events.clear();
        EXPECT_THAT(StepsShownWithin(5), testing::IsEmpty());
        // Read after the five seconds of play, so a step wrongly marked done during them is caught
        // too.
        EXPECT_EQ(Finished(), finished);
        EXPECT_EQ(Count("GUIDE_NEXT"), 0);
    }
}

TEST_F(TutorialTest, AStepWhoseMomentFallsUnderThePauseShowsNothingButStillListensForItsClose) {
    ASSERT_TRUE(StartLevelAsNewPlayer());
    game->Tap("SettingsButton");
    game->RunSeconds(3);
    EXPECT_EQ(game->ReadState().screen, "MENU_SETTINGS") << "no step shows over the pause";
    game->Tap("SettingsCloseButton");
    EXPECT_THAT(StepsShownWithin(5), testing::IsEmpty()) << "closing the pause brings no step";
    EXPECT_EQ(Count("GUIDE_NEXT"), 0);
    EXPECT_THAT(Finished(), testing::IsEmpty());

    // Sent by hand, as no step is on the screen to be closed. The flag is set within the call,
    // before another frame runs.
    Extensions::Ostrovane::Common::EventManager::EmitEvent("GUIDE_CLOSE");
    EXPECT_THAT(Finished(), ElementsAre(1));
    game->Touch({0.5f, 0.85f});
    EXPECT_TRUE(RunUntilScreen("MENU_STEP_GUIDE_2", 3)) << "a close leads on to the next step";
}

/// A player on an early level, past the tutorial, who asks how slow motion works.
class SlowMotionHintTest : public GameTest {
protected:
    // The level is set while the start menu shows, so that the battle opens on it.
    void StartOn(int level) {
        ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
        game->Set("GAME_LEVEL", std::to_string(level));
        ASSERT_TRUE(StartLevel());
        game->RunSeconds(2);
    }

    // The button found belongs to the temporary state, so the pointer is compared within the same
    // expression and not kept.
    bool Offers(std::string_view button) const { return game->ReadState().FindButton(button) != nullptr; }
};

TEST_F(SlowMotionHintTest, OnALevelBelowTwentyItHoldsTheBattleUntilGotItAndThenItGoesOn) {
    StartOn(19);
    ASSERT_TRUE(Offers("SlowMotionHintButton"));
    game->TakeJournal();
    game->Tap("SlowMotionHintButton");
    // Given a second, the battle would show if it went on by itself; BATTLE_CONTINUE has to wait
    // for the button.
    game->RunSeconds(1);
    std::vector<std::string> events = game->TakeJournal().events;
    EXPECT_THAT(events, testing::Contains("BATTLE_STOP_LEVEL"));
    EXPECT_THAT(events, testing::Not(testing::Contains("BATTLE_CONTINUE")));
    EXPECT_TRUE(Offers("Battle.GotItButton"));
    EXPECT_FALSE(Offers("SettingsButton")) << "the hint lies over the battle's own buttons";

    game->Tap("Battle.GotItButton");
    events = game->TakeJournal().events;
    EXPECT_THAT(events,
                testing::IsSupersetOf({"MENU_DEACTIVATE_MENU", "BATTLE_CONTINUE", "GUIDE_SLOW_MOTION_ON_CLOSE"}));
    EXPECT_FALSE(Offers("Battle.GotItButton"));
    EXPECT_EQ(game->ReadState().screen, "BATTLE_MENU");
    // The autopilot stays on while the time scale is read, as the battle slows without a finger.
    game->SetAutopilot(true);
    game->RunSeconds(3);
    EXPECT_EQ(Playtest::Field::Read().status, "NEW");
    EXPECT_EQ(game->ReadState().timeScale, 1) << "the battle runs again under the finger";
}

TEST_F(SlowMotionHintTest, UnderATutorialStepItsButtonIsDimmedUntilTheBattleGoesOn) {
    ASSERT_TRUE(StartLevelAsNewPlayer());
    game->Touch({0.5f, 0.85f});
    // Dimmed means that the button is still found but cannot be pressed, which Offers would not
    // tell apart.
    const auto isPressable = [&] { return game->ReadState().FindButton("SlowMotionHintButton")->interactable; };
    EXPECT_TRUE(isPressable());
    ASSERT_TRUE(RunUntilScreen("MENU_STEP_GUIDE_1", 5));
    game->RunFrames();
    EXPECT_FALSE(isPressable());
    game->Lift();
    game->RunFrames();
    game->Touch({0.5f, 0.85f});
    game->RunFrames(2);
    EXPECT_TRUE(isPressable());
}

TEST_F(SlowMotionHintTest, FromLevelTwentyOnNoHintIsOffered) {
    StartOn(21);
    EXPECT_FALSE(Offers("SlowMotionHintButton"));
}

} // namespace
} // namespace Testing
