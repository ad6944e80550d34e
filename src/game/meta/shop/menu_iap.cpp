/*
 * Runs the coins shop, which shows the balance and pays a free pack for watching an advert. A
 * press shows the advert; its success callback stores the time, pays the pack and emits events,
 * and the timer answers by locking the button and counting down. The wait is worked out from the
 * stored time of the last advert, so closing the shop does not reset it. Listeners hear events
 * only while enabled, which is why the timer works out its state afresh in OnEnable.
 */
#include "game/meta/shop/menu_iap.h"

#include "engine/animation/state_animator.h"
#include "engine/services/calendar.h"
#include "framework/localization/strings.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/utilities/format_number.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/meta/rewards/rewarded_advert.h"

#include <cmath>

namespace Shardvane::Scenes::GameScene {
namespace {

// The id `shop_reward_ad` gives `BUY_shop_reward_ad_DONE`.
std::string DoneEvent() { return fmt::format("BUY_{}_DONE", IAPWatchAdBuyButton::id); }

/// Seconds until the next pack, from the stored time of the last; both in UTC.
float SecondsLeft() {
    using Seconds = std::chrono::duration<float>;
    const DateTime next =
        GameProperties::Instance().LastWatchTime.Value + std::chrono::seconds(IapAdvertTimerComponent::SECONDS);
    // After an advert at 10:00, a call at 11:30 gives 1800; past 12:00 the result is negative,
    // which the timer takes as no wait.
    return std::chrono::duration_cast<Seconds>(next - Calendar::UtcNow()).count();
}

} // namespace

void MenuIAP::OnEnable() {
    BaseMenu::OnEnable();
    Render();
    ListenWhileEnabled(GameEventType::CHANGED_GAME_COINS, &MenuIAP::Render);
}

void MenuIAP::Render() {
    _coins->text = Strings::T("ui.iap.coins").Format(FormatNumber::ToKMB(GameProperties::Instance().Coins()));
}

// Pays one base pack for every two full levels, but at least one: level 7 gives 3.5, floored to 3,
// so 3 * 500 = 1500, while level 1 gives 0, raised to 1, so 500.
int IAPCoins::CalculatedValue() {
    constexpr float kPerLevel = 0.5f;
    const int times = static_cast<int>(std::floor(static_cast<float>(WithProperties::Common().Level) * kPerLevel));
    // Multiplied in 64 bits, so that a large product is capped at the int limit below instead of
    // overflowing.
    const std::int64_t size = std::int64_t{value} * std::max(times, 1);
    _calculatedValue = static_cast<int>(std::min<std::int64_t>(size, std::numeric_limits<int>::max()));
    return _calculatedValue;
}

void IAPCoins::OnEnable() { coins->text = FormatNumber::ToKMB(CalculatedValue()); }

void IAPWatchAdBuyButton::OnClick() {
    Owner().Require<RewardedAdvert>().Show(kAdvert, BindTo(*this, &IAPWatchAdBuyButton::WatchVideoSuccess));
}

void IAPWatchAdBuyButton::WatchVideoSuccess() {
    // Paid at once: a shop closed meanwhile must not lose what the advert has earned.
    EventManager::EmitEvent(DoneEvent());
    GameProperties& game = GameProperties::Instance();
    // The time must be stored before IAP_AD_WAITING goes out, because the timer that hears the
    // event reads it; with the old time it would find no wait left and keep the button open.
    game.LastWatchTime = Calendar::UtcNow();
    game.Reward(static_cast<std::uint64_t>(Coins->CalculatedValue()));
    _buttonText->text = Strings::T("ui.upgrades.coins.ad.title");
    EventManager::EmitEvent(GameEventType::IAP_AD_WAITING);
    EventManager::EmitEvent(GameEventType::IAP_SUCCESS_BUY_COINS);
    EventManager::EmitEvent(DoneEvent());
}

void IAPWatchAdBuyButton::OnEnable() {
    BaseButton::OnEnable();
    ListenWhileEnabled(GameEventType::IAP_AD_WAITING_DONE, &IAPWatchAdBuyButton::Unlock);
}

void IAPWatchAdBuyButton::Unlock() {
    Button()->interactable = true;
    _buttonText->text = Strings::T("ui.upgrades.coins.ad.title");
}

// Drops the fraction and treats a negative wait as zero: 3725.9 becomes 3725, which is 1 hour, 62
// % 60 = 2 minutes and 5 seconds, so "01:02:05"; 59.9 gives "00:59".
std::string IapAdvertTimerComponent::Format(float seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    const int whole = static_cast<int>(std::floor(std::max(seconds, 0.0f)));
    const int hours = whole / kHour;
    const int minutes = whole / kMinute % kMinute;
    const int rest = whole % kMinute;
    return hours <= 0 ? fmt::format("{:02}:{:02}", minutes, rest)
                      : fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
}

void IapAdvertTimerComponent::OnEnable() {
    ListenWhileEnabled(GameEventType::IAP_AD_WAITING, &IapAdvertTimerComponent::OnWaiting);
    Restart();
}

void IapAdvertTimerComponent::OnWaiting() { Restart(); }

void IapAdvertTimerComponent::Restart() {
    // One countdown at a time, whatever starts it.
    _countdown.Stop();
    _seconds = SecondsLeft();
    // With no wait left the button opens directly, without IAP_AD_WAITING_DONE, which marks the
    // end of a countdown.
    if (_seconds <= 0) {
        button->interactable = true;
        Owner().Require<Label>().text = Strings::T("ui.buttons.ads.watch");
        return;
    }
    button->interactable = false;
    // Written here because the countdown sleeps a second before it first touches the label.
    ShowTime();
    _countdown = StartRoutine(Countdown());
}

Routine IapAdvertTimerComponent::Countdown() {
    while (_seconds > 0) {
        co_await Seconds(1);
        // The calendar, not the count of waits, says how long is left.
        _seconds = SecondsLeft();
        if (_seconds > 0) ShowTime();
    }
    EventManager::EmitEvent(GameEventType::IAP_AD_WAITING_DONE);
    button->interactable = true;
    Owner().Require<Label>().text = Strings::T("ui.buttons.ads.watch");
}

void IapAdvertTimerComponent::ShowTime() { Owner().Require<Label>().text = Format(_seconds); }

void IapCoinsContainer::OnEnable() {
    ListenWhileEnabled(GameEventType::IAP_SUCCESS_BUY_COINS, &IapCoinsContainer::Bounce);
}

void IapCoinsContainer::Bounce() {
    if (auto* const animator = Owner().Get<StateAnimator>()) animator->Play("Success_PropertyBuyAnimation");
}

void IAP::ExitButton::OnClick() { GameSceneManager::Instance()->Back(); }

} // namespace Shardvane::Scenes::GameScene
