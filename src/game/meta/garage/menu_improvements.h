#pragma once

#include "engine/ui/label.h"
#include "framework/ui/base_button.h"
#include "framework/ui/base_menu.h"
#include "game/data/screen_names.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene {

/// The garage: the carousel of guns, their upgrade rows, the player's level and coins, and its tabs.
class MenuImprovements final : public BaseMenu, public Singleton<MenuImprovements> {
public:
    static constexpr std::string_view NAME = ScreenNames::kGarage;

    Handle<Label> textCoins, textLevel, textNowLevel, textPreLevel, textLastLevel;
    Handle<Object> newWeaponGuide, guide;
    // The tabs: the guns' rows and the ship's rows, and the look of the tab that is chosen.
    Sprite active, noActive;
    Handle<UiImage> paodanImage, coinImage;
    Handle<Object> paodanGroup, coinGroup;
    /// Shown when the daily tab is chosen.
    Handle<Object> qiandaoGameObject;
    /// A panel of the daily tab's own, which a scene may leave out: then the daily bonus opens as its own screen.
    Handle<Object> zidanGroup;

    std::string_view Name() const override { return NAME; }

    /// Puts the rows away and opens the daily bonus.
    void qiandaoBtnClick();
    /// Shows the guns' rows, or puts them away if they are shown.
    void paodanBtnClick();
    /// Shows the ship's rows, or puts them away if they are shown.
    void coinBtnClick();
    void HideActive();
    void HideAllPanel();

private:
    void OnCreate() override { BecomeInstance(); }
    void OnEnable() override;
    void OnFrame() override;
    void Render();
    void InitPaodan();
    void Toggle(const Handle<Object>& group, const Handle<UiImage>& tab);
};

namespace Improvements {

/// Leaves the garage for the start menu.
class BackButton final : public BaseButton {
public:
    void OnClick() override;
};

} // namespace Improvements

/// Goes from the garage straight into a battle.
class PlayButton final : public BaseButton {
public:
    void OnClick() override;
};

/// Shows the coins panel over the garage.
class ShopButton final : public BaseButton {
public:
    Handle<Object> getCoinPanel;

    void OnClick() override { getCoinPanel->SetActive(true); }
};

/// An overlay that a tap on it puts away.
class MenuExit final : public Component {
public:
    void Exit() { Owner().SetActive(false); }
};

namespace Buttons {

/// The battle screen's way to the garage. It pulses on the first levels and after each boss.
class UpgradeButton final : public BaseButton {
public:
    void OnClick() override;

private:
    void OnEnable() override;
};

} // namespace Buttons
} // namespace Shardvane::Scenes::GameScene
