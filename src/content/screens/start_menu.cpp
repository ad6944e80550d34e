/*
 * Builds the start menu and links it to the GameManager component, which acts as the gate between
 * the menu and the level. The gate is given both groups, the play button and the badge on the
 * daily bonus, and a click on the play button calls its StartGame. A second function prepares the
 * menu's pictures ahead of time.
 */
#include "content/screens/start_menu.h"

#include "content/kit/kit.h"
#include "content/screens/leaderboard.h"
#include "engine/graphics/sprite.h"
#include "game/meta/coins/coin_texts.h"
#include "game/meta/daily/menu_daily_bonus.h"
#include "game/meta/garage/menu_improvements.h"
#include "game/meta/home/home_menu.h"
#include "game/meta/start/game_manager.h"

namespace Shardvane::Content {

void AddStartMenu(Object& canvas, Object& topGroup) {
    // The gate has an object of its own beside the screen, so that hiding the menu group does not
    // disable it.
    auto& gate = canvas.AddChild("StartGate").Add<GameManager>();
    const Element screen = Screen(canvas, "StartMenu", Backdrop::Clear);
    gate.menuGroup = screen;
    gate.topGroup = topGroup;

    const Element page = Page(screen);
    CoinAmount(Pill(page).Height(Theme::kTouchSize).Align(Anchor::kCentre)).With<ProgressCoins>();
    Spacer(page);
    Picture(page, "Image/Brand/logo");
    Spacer(page);
    const Element start = PrimaryButton(page, "GameManager.StartGame", Translated("ui.start.play"), "play").Pulsing();
    start.Part<UiButton>().clicked.Connect(gate, &GameManager::StartGame);
    gate.startBtn = start;
    Spacer(page);
    const Element ways = Row(page, Theme::kGap).Named("Ways");
    RoundButton(ways, "UpgradeButton", "garage").Add<Buttons::UpgradeButton>();
    const Element daily = RoundButton(ways, "DailyBonusButton", "calendar").With<UI::DailyBonus::DailyBonusButton>();
    gate.signInBadge = Badge(daily).Hidden();
    AddLeaderboardButton(ways);
    RoundButton(ways, "HomeButton", "home").Add<Scenes::InitScene::HomeButton>();
    Spacer(page);
}

// The list repeats by hand the icons that the buttons name, garage as Image/Icons/garage for
// example. A button that gets another icon needs it changed here too, or that picture is not
// prepared in advance.
void PrepareStartMenu() {
    // What the first frame of the start menu draws for the first time, the floor of the arena beneath it among them.
    constexpr std::string_view kPictures[] = {
        "Image/Arena/floor",  "Image/Kit/pill",         "Image/Icons/coin",   "Image/Kit/button_green",
        "Image/Icons/play",   "Image/Kit/round_button", "Image/Icons/garage", "Image/Icons/calendar",
        "Image/Icons/trophy", "Image/Icons/home"};
    for (const std::string_view picture : kPictures) Sprite::Load(picture).Prepare();
}

} // namespace Shardvane::Content
