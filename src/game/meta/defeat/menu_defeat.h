#pragma once

#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/ui/base_menu.h"
#include "game/data/screen_names.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene {

/// The screen after the ship is lost. For a few seconds it offers to go on where the level stopped; the restart
/// buttons stay.
class MenuDefeat : public BaseMenu {
public:
    static constexpr std::string_view NAME = ScreenNames::kDefeat;

    /// Seconds that the offer lasts.
    int continueTime = 5;
    /// Fills up as the offer runs out.
    Handle<UiImage> continueImage;
    /// The whole seconds that the offer has left, where the screen shows them.
    Handle<Label> continueSeconds;
    Handle<Object> continueGroup;
    Handle<Object> baseBg;

    /// Seconds since the screen opened.
    float leveTime = 0;
    bool isContinue = true;
    /// A continue advert has paid.
    bool IsRewarded = false;

    std::string_view Name() const override { return NAME; }

    /// A continue for a rewarded advert, for a screen that binds it; the continue buttons have their own.
    void ContinueBtnClick();
    /// Its reward: the level goes on, and this screen makes way at once.
    void WatchVideoSuccess();
    /// The offer has been paid for: it no longer runs out, and stays until the continue comes.
    void HoldOffer() { isContinue = false; }
    /// Counted up, so that the last second shows 1 until the offer ends.
    int SecondsLeft() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;
    void ShowSecondsLeft() const;
};

/// The same after a boss has won. The first death in a boss battle sends the player back to power up on the level
/// before it; a later one, after a continue, offers the boss again.
class MenuBossDefeat final : public MenuDefeat {
public:
    static constexpr std::string_view NAME = ScreenNames::kBossDefeat;

    Handle<Object> firstDeathPanel;
    Handle<Object> secondDeathPanel;

    std::string_view Name() const override { return NAME; }

protected:
    void OnEnable() override;

private:
    void OnStart() override { ShowDeathPanel(); }
    void ShowDeathPanel();
};

} // namespace Shardvane::Scenes::GameScene
