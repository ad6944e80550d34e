/*
 * Checks what the player is given by a first victory and by a push message, and that the request
 * to rate the game can be put off. For both payments the balance is read again after the gift is
 * shown anew or its popup closed, which would reveal a second payment.
 */
#include "framework/common/event_manager.h"
#include "game/data/game_properties.h"
#include "game/data/screen_names.h"
#include "game/meta/rewards/bonus_coins.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace Shardvane {
namespace {

using testing::Contains;

class Gifts : public Testing::GameTest {
protected:
    static std::uint64_t Coins() { return GameProperties::Instance().Coins(); }
    std::vector<std::string> Texts() const { return game->ReadState().texts; }
};

TEST_F(Gifts, TheFirstVictorysGiftIsPaidOnceAndShownUntilThePlayerMovesOn) {
    ASSERT_TRUE(StartLevel());
    game->SetAutopilot(true);
    // The autopilot plays a whole level before this button appears, hence the limit passed here.
    ASSERT_TRUE(RunUntilButton("NextLevelButton", 120));
    game->SetAutopilot(false);
    // Taken with the gift already in it, so the later check holds whatever the level itself
    // earned.
    const std::uint64_t withGift = Coins();
    EXPECT_THAT(Texts(), Contains("2.5K"));
    EXPECT_TRUE(GameProperties::Instance().BonusesRules.Rule1Pending);

    // Shown again in the same run, it pays nothing more.
    Object& box = BonusCoins::Instance()->Owner();
    box.SetActive(false);
    box.SetActive(true);
    EXPECT_THAT(Texts(), Contains("2.5K"));
    EXPECT_EQ(Coins(), withGift);

    game->Tap("NextLevelButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
    // The rule is pending while the gift is on show and finished once the next battle is reached.
    EXPECT_TRUE(GameProperties::Instance().BonusesRules.Rule1Finished.Value);
}

TEST_F(Gifts, APushMessagesCoinsArePaidAsTheirPopupOpensInTheMillionForm) {
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    EventManager::EmitEvent("POPUP_NOTIFICATION_REWARD", std::uint64_t{2'500'000});
    ASSERT_TRUE(RunUntilButton("CloseOutPopupButton"));
    EXPECT_THAT(Texts(), Contains("2.5M"));
    // The full amount is there before the popup is closed, on a balance that began at 0.
    EXPECT_EQ(Coins(), 2'500'000);
    game->Tap("CloseOutPopupButton");
    EXPECT_FALSE(game->ReadState().FindButton("CloseOutPopupButton"));
    EXPECT_EQ(Coins(), 2'500'000);
}

TEST_F(Gifts, TheRequestToRateTheGameCanBePutOffBackToTheBattle) {
    ASSERT_TRUE(StartLevel());
    EventManager::EmitEvent("GAME_REVIEW");
    ASSERT_TRUE(RunUntilScreen("MENU_REVIEW"));
    ASSERT_TRUE(RunUntilButton("LaterButton")); // once it has begun to ease in
    game->Tap("LaterButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
}

} // namespace
} // namespace Shardvane
