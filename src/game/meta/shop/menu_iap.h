#pragma once

#include "engine/ui/label.h"
#include "engine/ui/ui_button.h"
#include "framework/ui/base_button.h"
#include "framework/ui/base_menu.h"
#include "game/game.h"

#include <cstdint>

namespace Shardvane::Scenes::GameScene {

/// The coins shop: the balance, and a pack of coins for a rewarded advert at most once every two hours.
class MenuIAP final : public BaseMenu {
public:
    static constexpr std::string_view NAME = "MENU_IAP";

    Handle<Label> _coins;

    std::string_view Name() const override { return NAME; }

private:
    void OnEnable() override;
    void Render();
};

/// The pack, which grows with the level.
class IAPCoins final : public Component {
public:
    /// At the first levels.
    int value = 500;
    Handle<Label> coins;

    int CalculatedValue();

private:
    void OnEnable() override;

    int _calculatedValue = 0;
};

/// Pays the pack for an advert. It stays locked until the wait is over.
class IAPWatchAdBuyButton final : public BaseButton {
public:
    static constexpr std::string_view id = "shop_reward_ad";
    static constexpr int kAdvert = 102;

    Handle<Label> _buttonText;
    Handle<IAPCoins> Coins;

    void OnClick() override;
    void WatchVideoSuccess();

private:
    void OnEnable() override;
    void Unlock();
};

/// The wait until the next pack, counted down on its own label; it keeps the advert button locked meanwhile.
class IapAdvertTimerComponent final : public ListeningComponent {
public:
    static constexpr int SECONDS = 7200;

    Handle<UiButton> button;

    /// The time format of a wait: hours only when there are any.
    static std::string Format(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override { _countdown.Stop(); }
    void OnWaiting();
    void Restart();
    Routine Countdown();
    void ShowTime();

    float _seconds = 0;
    RoutineHandle _countdown;
};

/// Bounces whenever coins arrive.
class IapCoinsContainer final : public ListeningComponent {
    void OnEnable() override;
    void Bounce();
};

namespace IAP {

/// Steps back to the screen before the shop.
class ExitButton final : public BaseButton {
public:
    void OnClick() override;
};

} // namespace IAP
} // namespace Shardvane::Scenes::GameScene
