/*
 * Builds the display over a running battle and the settings screen opened from it. AddHud lays out
 * the top strip with a crystal panel and a boss panel, puts the boss countdown on the field below,
 * and passes the pieces to MenuBattle and ProgressComponent. AddSettingsScreen needs a settings
 * button, which AddHud returns in its result, so the display is built first.
 */
#include "content/screens/hud.h"

#include "content/kit/field_kit.h"
#include "framework/ui/close_buttons.h"
#include "game/battle/flow/progress_component.h"
#include "game/battle/sound/settings_buttons.h"
#include "game/bosses/hud/boss_timers.h"
#include "game/meta/coins/coin_texts.h"
#include "game/meta/garage/menu_improvements.h"
#include "game/meta/hud/menu_battle.h"
#include "game/meta/hud/menu_settings.h"
#include "game/meta/hud/top_panel_fly_component.h"

namespace Shardvane::Content {
namespace {

constexpr float kBarHeight = 48;

// Fills the level label and the bars of the progress component as it builds them. AddHud reads
// levelText from it afterwards.
Element CrystalPanel(Object& parent, ProgressComponent& progress) {
    const Element panel = Row(parent, Theme::kSmallGap).Width(kFill);
    const Element level = Pill(panel);
    Icon(level, "crystal", 52).Tint(Theme::kCyanText);
    progress.levelText = Heading(level);

    const Element bars = Group(panel).Size(kFill, kBarHeight);
    const Element idle = ProgressBar(bars, Theme::kCyan, kBarHeight);
    // Lies on the idle bar at the same size, so that lighting it up covers the other without a
    // shift. For both bars, one element serves the object field and the slider field alike.
    const Element bright = ProgressBar(bars, Color::Hex(0xb8f6ff), kBarHeight);
    progress.noActive = idle;
    progress.noActiveSlider = idle;
    progress.active = bright;
    progress.activeSlider = bright;
    return panel;
}

Element BossPanel(Object& parent) {
    const Element panel = Row(parent).Width(kFill).Align(Anchor::kLeft);
    const Element title = Pill(panel);
    Icon(title, "skull", 60).Tint(Theme::kRedText);
    // Has no words of its own yet; MenuBattle gets the panel both as the panel and as the title.
    Heading(title).TextColor(Theme::kRedText);
    return panel;
}

/// The boss's title and the countdown of its entrance, below the middle of the field: every boss enters above it, so
/// the texts never lie across the boss or its hit points. Its top stays put when the countdown goes.
Element BossTimer(Object& screen) {
    constexpr float kBelowTheTop = 1100;
    const Element timer = Column(screen, Theme::kSmallGap).Named("BossTimer").At(Anchor::kTop, {0, kBelowTheTop});
    auto& title = timer.Add<Boss::BossTimerComponent>();
    title._text = Heading(timer).TextSize(Theme::kTitleSize).TextColor(Theme::kRedText).Hidden();
    // It hides itself once it is listening.
    Value(timer).TextSize(Theme::kHugeSize).TextColor(Theme::kGoldText).With<Boss::BossSecondsTimerComponent>();
    return timer;
}

/// The backing of the bar, drawn over the field and fading into it below: what comes in from above passes under the
/// bar, numbers and all, and the bar reads as standing above the field. It flies away with the bar.
void AddBand(Object& top) {
    constexpr float kFade = 56;
    // Its own canvas gives the band a depth among the things of the field, apart from the rest of
    // the strip.
    const Element band = Group(top, "Band").Cover().With<Canvas>(SortingLayer::Gameplay, FieldDepth::kTopBand);
    Picture(band, "").Cover().Tint(Theme::kInk.WithAlpha(0.94f));
    // On places the middle of the picture, so an offset of half its height, 28 of 56, puts its top
    // edge exactly on the band's bottom edge. The tint has to equal the band's, or a seam would
    // show where they meet.
    Picture(band, "Image/Kit/fade")
        .Size(kFill, kFade)
        .On(Anchor::kBottom, {0, kFade / 2})
        .Tint(Theme::kInk.WithAlpha(0.94f));
}

template <class Switch>
void SettingRow(Object& panel, std::string button, std::string_view icon, std::string key) {
    const Element row = Card(panel);
    Icon(row, icon).Tint(Theme::kCyanText);
    Heading(row, Translated(std::move(key)));
    Spacer(row);
    // Shows the switch as on until the setting's component picks one of the two sprites given
    // below.
    const Element toggle =
        AsButton(Picture(row, "Image/Kit/switch_on").Size(232, Theme::kTouchSize), std::move(button));
    auto& setting = toggle.Add<Switch>();
    setting.active = Sprite::Require("Image/Kit/switch_on");
    setting.inactive = Sprite::Require("Image/Kit/switch_off");
}

} // namespace

Hud AddHud(Object& canvas) {
    // Sits beside the battle screen and not within it, so hiding the screen does not switch the
    // progress off.
    auto& progress = canvas.AddChild("Progress").Add<ProgressComponent>();
    const Element screen = Screen(canvas, "Battle", Backdrop::None);
    auto& menu = screen.Add<MenuBattle>();

    const Element top = Row(screen, Theme::kSmallGap)
                            .Width(kFill)
                            .Padding(Insets::Sides(24, 16))
                            .At(Anchor::kTop)
                            .With<Scenes::InitScene::TopPanelFlyComponent>();
    // Comes before the panels, so that it is drawn behind them.
    AddBand(top);
    menu.crystalPanel = CrystalPanel(top, progress);
    // The same label that CrystalPanel has just stored, so this line must follow that call.
    menu.crystalLevelText = progress.levelText;
    const Element bossPanel = BossPanel(top);
    menu.bossPanel = bossPanel;
    menu.bossTitle = bossPanel;
    CoinAmount(Pill(top), Theme::kHeadingSize).With<EarnedCoins>();
    RoundButton(top, "UpgradeButton", "garage", Theme::kTouchSize).Add<Buttons::UpgradeButton>();
    const Element settings = RoundButton(top, "SettingsButton", "pause", Theme::kTouchSize).With<SettingsButton>();

    // Hung on the screen and not on the strip, so it stays in place when the strip flies away.
    menu.bossTimer = BossTimer(screen);
    return {menu, top, settings};
}

BaseMenu& AddSettingsScreen(Object& canvas, Object& settingsButton) {
    const Element screen = Screen(canvas, "Settings");
    auto& menu = screen.Add<MenuSettings>();
    // The button belongs to the display's strip; the menu only keeps a handle to it.
    menu.settingsButton = settingsButton;

    const Element panel = Panel(screen, Translated("ui.settings.title"));
    SettingRow<BackgroundSoundsSettingsButton>(panel, "BackgroundSoundsSettingsButton", "music", "ui.settings.music");
    SettingRow<GameSoundsSettingsButton>(panel, "GameSoundsSettingsButton", "sound", "ui.settings.sounds");
    SettingRow<VibroSettingsButton>(panel, "VibroSettingsButton", "vibration", "ui.settings.vibration");
    PrimaryButton(panel, "SettingsCloseButton", Translated("ui.settings.resume"), "play")
        .Width(kFill)
        .Add<SettingsCloseButton>();
    QuietButton(panel, "BattleExitButton", Translated("ui.settings.leave"), "exit")
        .Width(kFill)
        .Add<Battle::BattleExitButton>();
    return menu;
}

} // namespace Shardvane::Content
