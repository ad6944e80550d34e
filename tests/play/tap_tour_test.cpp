#include "game/data/game_properties.h"
#include "support/game_test.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Playtest::Field;

/// A player who opens every screen of the game by its buttons alone, and finds the way out of each.
class TapTour : public GameTest {
protected:
    static constexpr std::string_view kStartMenu = "GameManager.StartGame";

    /// Taps the button, waits for what shows it arrived, taps the way out and waits for what shows it is back.
    void Visit(std::string_view open, std::string_view arrived, std::string_view leave, std::string_view back) {
        SCOPED_TRACE(fmt::format("{} and back by {}", open, leave));
        ASSERT_TRUE(RunUntilButton(open));
        game->Tap(open);
        ASSERT_TRUE(Reached(arrived));
        ASSERT_TRUE(RunUntilButton(leave));
        game->Tap(leave);
        ASSERT_TRUE(Reached(back));
    }

    /// A screen by its name, or a place without one by a button that only it shows.
    [[nodiscard]] testing::AssertionResult Reached(std::string_view place) {
        if (place.starts_with("MENU_") || place.ends_with("_MENU")) return RunUntilScreen(place);
        return RunUntilButton(place);
    }
};

TEST_F(TapTour, EveryScreenIsReachedByTouchesAndLeftAgainAndABattleStillStarts) {
    ASSERT_TRUE(RunUntilButton(kStartMenu));
    game->SkipGuides();

    // The start menu's ways out, each with its way back.
    Visit("UpgradeButton", "MENU_UPGRADES", "Improvements.BackButton", kStartMenu);
    Visit("DailyBonusButton", "MENU_DAILY_BONUS", "DailyBonusCloseButton", kStartMenu);
    ASSERT_TRUE(RunUntilButton("Buttons.LeaderboardButton"));
    game->Tap("Buttons.LeaderboardButton");
    ASSERT_TRUE(RunUntilButton("Consent.Agree"));
    game->Tap("Consent.Agree");
    ASSERT_TRUE(RunUntilScreen("MENU_LEADERBOARD"));
    Visit("LeaderboardTabButton:Coins", "LeaderboardTabButton:Levels", "LeaderboardOkButton", kStartMenu);

    // The garage's tabs, overlays and the coins panel over it.
    game->Tap("UpgradeButton");
    ASSERT_TRUE(RunUntilScreen("MENU_UPGRADES"));
    Visit("MenuImprovements.coinBtnClick", "WatchAdBuyButton:PRIMARY:COINS", "MenuImprovements.paodanBtnClick",
          "WatchAdBuyButton:PRIMARY:DAMAGE");
    Visit("MenuImprovements.qiandaoBtnClick", "MENU_DAILY_BONUS", "DailyBonusCloseButton", "MENU_UPGRADES");
    Visit("ShopButton", "GetCoinManager.GetCoinOne", "GetCoinManager.CloseGetCoin", "PlayButton");
    Visit("BuyIconGuideButton:PRIMARY:DAMAGE", "GuideGarageCloseNotificationButton",
          "GuideGarageCloseNotificationButton", "PlayButton");
    EXPECT_FALSE(game->ReadState().FindButton("GuideGarageCloseNotificationButton"));
    Visit("IconButton:PRIMARY", "GuideGarageCloseNotificationButton", "GuideGarageCloseNotificationButton",
          "PlayButton");

    // The home scene, and back into the game by its start button.
    game->Tap("Improvements.BackButton");
    Visit("HomeButton", "HOME_MENU", "StartButton", "BATTLE_MENU");
    Visit("SettingsButton", "MENU_SETTINGS", "SettingsCloseButton", "BATTLE_MENU");
    Visit("UpgradeButton", "MENU_UPGRADES", "PlayButton", "BATTLE_MENU");

    // A won level, collected.
    game->SetAutopilot(true);
    ASSERT_TRUE(RunUntilButton("MenuVictory.GetCoinClick", 120));
    game->SetAutopilot(false);
    ASSERT_EQ(game->ReadState().screen, "MENU_WIN");
    game->Tap("MenuVictory.GetCoinClick");
    ASSERT_TRUE(RunUntilButton(kStartMenu));

    // A lost one, too poor for the continue: the shop, back to the defeat, and a restart.
    game->Set("PRIMARY_WEAPON_DAMAGE", "0");
    game->Set("GAME_COINS", "0");
    game->Tap(std::string(kStartMenu));
    ASSERT_TRUE(RunUntilScreen("BATTLE_MENU"));
    ASSERT_TRUE(Crash());
    game->Lift();
    // The first continue is an advert's; the second would cost coins.
    ASSERT_TRUE(RunUntilButton("ContinueButton:ADS"));
    game->Tap("ContinueButton:ADS");
    game->EndAdvert(true);
    ASSERT_TRUE(RunUntilScreen("BATTLE_MENU"));
    ASSERT_TRUE(Crash());
    game->Lift();
    Visit("ContinueButton:COINS", "MENU_IAP", "IAP.ExitButton", "MENU_DEFEAT");
    ASSERT_TRUE(RunUntilButton("RestartButton"));
    game->Tap("RestartButton");
    ASSERT_TRUE(RunUntilButton(kStartMenu));
    game->Set("PRIMARY_WEAPON_DAMAGE", "1");

    // Home again, where the enter button leads into the garage now.
    Visit("HomeButton", "HOME_MENU", "EnterButton", "MENU_UPGRADES");
    game->Tap("Improvements.BackButton");
    ASSERT_TRUE(RunUntilButton(kStartMenu));

    // Coins mined while away wait on the offline screen.
    Shardvane::GameProperties::Instance().LastCoinsTime = Engine::Calendar::UtcNow() - 5h;
    Restart();
    ASSERT_TRUE(RunUntilButton(kStartMenu));
    Visit(kStartMenu, "MENU_OFFLINE", "GetButton", "BATTLE_MENU");

    // And the battle that follows goes on.
    game->RunSeconds(2);
    const Field field = Field::Read();
    EXPECT_EQ(field.status, "NEW");
    EXPECT_FALSE(!field.ship);
    EXPECT_EQ(game->ReadState().counts.errors, 0);
}

TEST_F(TapTour, AButtonAnswersATapWhileItsScreenIsStillMovingAndOnlyShowsOnceItCanBeSeen) {
    ASSERT_TRUE(RunUntilButton(kStartMenu));
    game->Tap("UpgradeButton");
    ASSERT_TRUE(RunUntilScreen("MENU_UPGRADES"));
    game->RunSeconds(0.5f);

    // The gun's cards pulled by less than half a card spring back, and a button on them is tapped on the way.
    constexpr float kRow = 0.6f;
    for (const float x : {0.6f, 0.55f, 0.5f, 0.45f, 0.4f}) {
        game->Touch({x, kRow});
        game->RunFrames();
    }
    game->RunFrames(20);
    game->Lift();
    game->RunFrames();
    constexpr std::string_view kBoost = "MaxAdButton:PRIMARY:DAMAGE";
    // Its neighbour, which stays when the boost has been taken.
    const auto cardsAt = [&] {
        const Playtest::State state = game->ReadState(); // kept while its button is read
        const Playtest::Button* neighbour = state.FindButton("WatchAdBuyButton:PRIMARY:DAMAGE");
        return neighbour ? std::optional(neighbour->rect.min.x) : std::nullopt;
    };
    const std::optional<float> before = cardsAt();
    ASSERT_TRUE(before);
    game->TakeJournal();
    EXPECT_NO_THROW(game->Tap(kBoost));
    EXPECT_GT(cardsAt().value_or(0), *before + 0.1f) << "the cards were still springing back";
    EXPECT_THAT(game->TakeJournal().events, testing::Contains("BUY_UPGRADE_BY_PRIMARY_DAMAGE"));

    // A bonus caught between frames opens its guide, which shows its button once it has begun to fade in.
    game->Tap("PlayButton");
    ASSERT_TRUE(RunUntilScreen("BATTLE_MENU"));
    game->Set("BONUS_GUIDE_BOMB_FINISHED", "false");
    game->CatchBonus("BOMB");
    EXPECT_FALSE(game->ReadState().FindButton("BonusGuideCloseButton:BOMB"));
    game->RunFrames();
    EXPECT_NO_THROW(game->Tap("BonusGuideCloseButton:BOMB"));
    EXPECT_FALSE(game->ReadState().FindButton("BonusGuideCloseButton:BOMB"));
    EXPECT_EQ(game->ReadState().screen, "BATTLE_MENU");
}

} // namespace
} // namespace Testing
