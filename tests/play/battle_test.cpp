#include "support/game_test.h"

namespace Testing {
namespace {

using testing::Optional;

/// The game from its start button into the first level's battle.
class BattleTest : public GameTest {
protected:
    static constexpr float kShipY = -3.5f;

    [[nodiscard]] testing::AssertionResult StartBattle() {
        if (auto started = RunUntilButton("GameManager.StartGame"); !started) return started;
        game->Tap("GameManager.StartGame");
        return RunUntilScreen("BATTLE_MENU");
    }

    Playtest::Field Field() const { return game->ReadState().field; }
};

TEST_F(BattleTest, TheStateShowsTheShipAndItsShots) {
    ASSERT_TRUE(StartBattle());
    game->RunSeconds(1);
    const Playtest::State state = game->ReadState();
    EXPECT_EQ(state.level, 1);
    EXPECT_EQ(state.field.status, "NEW");
    ASSERT_TRUE(state.field.ship);
    EXPECT_NEAR(state.field.ship->position.y, kShipY, 1e-4);
    EXPECT_GT(state.field.ship->radius, 0);
    EXPECT_GT(state.counts.projectiles, 0);
    EXPECT_EQ(
        state.field.leftHp, state.field.waitingHp + [&] {
            int living = 0;
            for (const Playtest::Thing& thing : state.field.things) living += thing.hp.value_or(0);
            return living;
        }());
}

TEST_F(BattleTest, TheAutopilotKeepsItsFingerDownUntilItIsSwitchedOff) {
    ASSERT_TRUE(StartBattle());
    game->SetAutopilot(true);
    game->RunSeconds(2);
    EXPECT_EQ(game->ReadState().timeScale, 1) << "a lifted finger slows the game";
    ASSERT_TRUE(Field().ship);

    game->SetAutopilot(false);
    game->RunSeconds(1);
    EXPECT_FLOAT_EQ(game->ReadState().timeScale, 0.05f) << "the ship saw a finger that steered it, and then none";
}

} // namespace
} // namespace Testing
