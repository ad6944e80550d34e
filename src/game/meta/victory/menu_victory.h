#pragma once

#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/ui/base_button.h"
#include "framework/ui/base_menu.h"
#include "game/data/screen_names.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene {

class RewardedAdvert;

/// The screen after a won level. It shows the coins earned, and after a moment offers to collect them once more, or
/// three times for an advert; either loads the game scene afresh.
class MenuVictory : public BaseMenu {
public:
    static constexpr std::string_view NAME = ScreenNames::kVictory;

    /// The collect controls.
    Handle<Object> getCoin;
    Handle<Object> _nextLevelButton;
    /// The button of the advert collect.
    Handle<RewardedAdvert> thirdGetCoin;

    std::string_view Name() const override { return NAME; }

    void ShowGet();
    void GetCoinClick();
    void ThridGetCoinClick();
    void WatchVideoSuccess();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ShowGetLater();
    /// Pays `times` the earned coins, unless this opening of the screen has paid already, and leaves.
    void Collect(std::uint64_t times);

    bool _collected = false;
};

/// The same after a boss level.
class MenuBossVictory final : public MenuVictory {
public:
    static constexpr std::string_view NAME = ScreenNames::kBossVictory;

    std::string_view Name() const override { return NAME; }
};

namespace Victory {

/// Goes on to the next level at once, without collecting again.
class NextLevelButton final : public BaseButton {
public:
    void OnClick() override;

private:
    void OnEnable() override;
};

} // namespace Victory

namespace VictoryBoss {

/// Shows the box of the gun that a won boss brings, after the boss levels up to the last new gun.
class NewWeaponContainerVisibility final : public Component {
public:
    Handle<Object> container;

private:
    void OnEnable() override;
};

/// The box of the newest gun that the garage offers, with its picture: one for each support gun, by gun type.
class NewWeaponContainer final : public Component {
public:
    std::vector<Handle<UiImage>> _images;

private:
    void OnEnable() override;
};

} // namespace VictoryBoss

namespace Offline {

/// The victory screen's box of the earned coins, with its offer to double them once per level.
class VictoryStatsContainer final : public ListeningComponent {
public:
    Handle<Object> x2Button;
    /// What the doubling paid.
    Handle<Object> x2CoinsContainer;

private:
    void OnEnable() override;

    void ShowDoubled() { x2CoinsContainer->SetActive(true); }
};

/// Pays the earned coins once more for an advert.
class VictoryCoinsX2Button final : public BaseButton {
public:
    void OnClick() override;

private:
    void OnEnable() override;

    void Reward();
    void Pay();
};

/// Shows what the doubling paid, with a bounce.
class VictoryCoinsX2Container final : public Component {
public:
    Handle<Label> coinsText;

private:
    void OnEnable() override;
};

} // namespace Offline

} // namespace Shardvane::Scenes::GameScene
