/*
 * Plays whole rounds through the screens' own buttons: a win and the next level, three defeats
 * with a different way on from each, and the music of the menus. Each test waits for a button or
 * screen before it taps, then compares the level, coins and status with what they were before.
 */
#include "support/game_test.h"

namespace Testing {
namespace {

using Playtest::Field;

// The advert that the state must report once the continue button paid by an advert is tapped.
constexpr std::uint64_t kAdvertContinue = 11;

/// A player who plays level after level, through the screens between them, by their buttons alone.
class FlowTest : public GameTest {
protected:
    /// Goes on from the defeat, and plays on for a moment.
    [[nodiscard]] testing::AssertionResult Resumed() {
        // A failed wait is handed on as it is, so its own message reaches the test's output.
        if (testing::AssertionResult back = RunUntilScreen("BATTLE_MENU"); !back) return back;
        game->RunSeconds(1);
        const Field field = Field::Read();
        if (field.status != "NEW" || !field.ship) return testing::AssertionFailure() << "the ship is not back";
        return testing::AssertionSuccess();
    }

    std::uint64_t Coins() const { return Field::Read().coins; }
};

TEST_F(FlowTest, WinCollectAndPlayTheNextLevel) {
    ASSERT_TRUE(StartLevel());
    game->SetAutopilot(true);
    ASSERT_TRUE(RunUntil(
        [&] {
            // Done at every look, because a bonus's guide holds the battle until it is closed and
            // the win would never come.
            CloseBonusGuide();
            const Playtest::State state = game->ReadState();
            const Playtest::Button* collect = state.FindButton("MenuVictory.GetCoinClick");
            // The button can be there before it takes taps, so finding it is not enough.
            return collect && collect->interactable;
        },
        120));
    game->SetAutopilot(false);
    EXPECT_EQ(game->ReadState().level, 2);
    const std::uint64_t earned = Field::Read().earned;
    // Read before the tap, as the payment is measured against it: 500 coins with 200 earned must
    // become 700.
    const std::uint64_t coins = Coins();
    EXPECT_GT(earned, 0);

    game->Tap("MenuVictory.GetCoinClick");
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    EXPECT_EQ(Coins(), coins + earned) << "the victory pays the earned coins once more";
    ASSERT_TRUE(StartLevel());
    EXPECT_EQ(game->ReadState().level, 2);
    EXPECT_EQ(Field::Read().status, "NEW");
}

TEST_F(FlowTest, DieContinueByAdvertDieContinueByCoinsDieAndRestart) {
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    game->Set("GAME_LEVEL", "2");
    // Enough to pay for the continue by coins later on.
    game->Set("GAME_COINS", "100000");
    game->Set("PRIMARY_WEAPON_DAMAGE", "0"); // a gun that cannot save the ship
    ASSERT_TRUE(StartLevel());

    ASSERT_TRUE(Crash());
    ASSERT_TRUE(RunUntilButton("ContinueButton:ADS"));
    game->Tap("ContinueButton:ADS");
    ASSERT_TRUE(RunUntil([&] { return game->ReadState().advert.has_value(); }));
    EXPECT_EQ(game->ReadState().advert, kAdvertContinue);
    game->EndAdvert(true);
    ASSERT_TRUE(Resumed());

    ASSERT_TRUE(Crash());
    ASSERT_TRUE(RunUntilButton("ContinueButton:COINS"));
    // Read after the crash, so coins picked up in flight do not blur what the continue costs.
    const std::uint64_t before = Coins();
    game->Tap("ContinueButton:COINS");
    ASSERT_TRUE(Resumed());
    EXPECT_LT(Coins(), before);

    ASSERT_TRUE(Crash());
    ASSERT_TRUE(RunUntilButton("RestartButton"));
    game->Tap("RestartButton");
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    ASSERT_TRUE(StartLevel());
    // Neither the defeats nor the restart change the level.
    EXPECT_EQ(game->ReadState().level, 2);
    EXPECT_EQ(Field::Read().status, "NEW");
}

TEST_F(FlowTest, TheStartMenuIsSilentAndTheHomeHasItsMusic) {
    const auto isLobbyPlaying = [this] { return std::ranges::count(game->Machine().audio->Playing(), "lobby") > 0; };
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    game->RunSeconds(2);
    EXPECT_THAT(game->TakeJournal().sounds, testing::IsEmpty());
    // The journal tells of sounds that were started, and this of what is still playing; silence
    // needs both to be empty.
    EXPECT_THAT(game->Machine().audio->Playing(), testing::IsEmpty());

    game->Tap("HomeButton");
    ASSERT_TRUE(RunUntilButton("StartButton"));
    EXPECT_TRUE(isLobbyPlaying());
}

} // namespace
} // namespace Testing
