#include "support/game_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;

/// A player who opens the game for the first time.
class TutorialTest : public GameTest {
protected:
    /// Plays for that long, reading each tutorial step that shows and touching the screen to go on, and otherwise
    /// keeping the finger down in the middle. Notes each change of the screen and every event.
    void Play(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            const std::string screen = game->ReadState().screen;
            if (screen != screens.back()) screens.push_back(screen);
            if (screen.starts_with("MENU_STEP_GUIDE_")) {
                game->Lift();
                game->RunFrames();
                game->Touch({0.5f, 0.85f});
            }
            game->RunFrames();
            std::ranges::move(game->TakeJournal().events, std::back_inserter(events));
        }
    }

    int Count(std::string_view event) const { return static_cast<int>(std::ranges::count(events, event)); }

    std::vector<std::string> screens{"BATTLE_MENU"};
    std::vector<std::string> events;
};

TEST_F(TutorialTest, ANewPlayersFirstBattleShowsTheThreeStepsInOrderOnceEachWithoutRestartingTheLevel) {
    ASSERT_TRUE(StartLevelAsNewPlayer());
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

} // namespace
} // namespace Testing
