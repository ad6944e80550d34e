/*
 * Prices a continue after a defeat and carries it out. The component chooses between advert and
 * coins and shows the matching button. A click asks it again, then waits for an advert or charges
 * coins; both ways end in Recover, which counts the continue and resumes the battle. That count
 * decides the next choice and price.
 */
#include "game/meta/defeat/recovery.h"

#include "engine/services/device.h"
#include "framework/analytics/tracker.h"
#include "framework/localization/strings.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/utilities/format_number.h"
#include "game/data/battle_properties.h"
#include "game/data/game_properties.h"
#include "game/data/saturating.h"
#include "game/meta/defeat/menu_defeat.h"
#include "game/meta/rewards/rewarded_advert.h"
#include "game/meta/shop/menu_iap.h"

namespace Shardvane::Scenes::GameScene::Defeat {
namespace {

constexpr int kContinueAdvert = 11;
/// Seconds between the advert's reward and the continue, for the advert to close.
constexpr float kAdvertCloseDelay = 2;

} // namespace

// The share of the earned coins is 30 percent plus 10 for each continue made. With 2 made it is
// 0.5 and the minimum is 3000 + 3000 * 0.5 = 4500, so 20000 earned coins give a price of 10000.
ContinuePrice RecoveryButtonComponent::Quote(RecoverButtonType type, int retries, int levelSelected,
                                             std::uint64_t earned, std::uint64_t balance) {
    const float percentage = static_cast<float>(retries * PERC_STEP + MINIMUM_PERCENTAGE_COINS) / 100;
    // With coins, the first continue keeps the plain minimum of 3000, as does the second where
    // levelSelected is at least 1. After that the minimum rises with the percentage.
    const bool isBasic = type == RecoverButtonType::ADS || retries == 0 || (retries == 1 && levelSelected >= 1);
    const std::uint64_t minimum =
        isBasic ? MINIMUM_REQUIRED_COINS
                : Saturating::Truncate<std::uint64_t>(MINIMUM_REQUIRED_COINS +
                                                      MINIMUM_REQUIRED_COINS * static_cast<double>(percentage));
    const auto scaled = Saturating::Truncate<std::uint64_t>(static_cast<double>(earned) * percentage);
    if (scaled > minimum) return {scaled, minimum};
    // A balance below the minimum becomes the price itself. With 2000 coins against a minimum of
    // 4500 the price is 2000, which IsChargable rejects, while Renderable still gives 4500 for the
    // label.
    return {balance <= minimum ? balance : minimum, minimum};
}

RecoverButtonType RecoveryButtonComponent::Type() const {
    const bool free =
        WithProperties::Common().LevelSelected > STARTING_AD_LEVEL && Device::Get().IsNetworkReachable() && Retries < 1;
    return free ? RecoverButtonType::ADS : RecoverButtonType::COINS;
}

ContinuePrice RecoveryButtonComponent::Price() const {
    return Quote(Type(), Retries, WithProperties::Common().LevelSelected, BattleProperties::EarnedCoins(),
                 GameProperties::Instance().Coins());
}

void RecoveryButtonComponent::Charge() const {
    // Read once, before either sum changes, because the price depends on them. With no continues
    // made, 20000 earned coins cost 6000; asked again with 14000 left, the price would be 4200.
    const std::uint64_t price = Price().price;
    BattleProperties::SetEarnedCoins(Saturating::Subtract(BattleProperties::EarnedCoins(), price));
    GameProperties::Instance().SpendCoins(price);
}

void RecoveryButtonComponent::Render() const {
    // Both go off first, so that a change of type since the last enabling cannot leave the former
    // button showing.
    for (const Handle<Object>& button : {_adsButton, _coinsButton}) {
        button->SetActive(false);
        button->Require<UiButton>().interactable = false;
    }
    const RecoverButtonType type = Type();
    if (type == RecoverButtonType::COINS) {
        _recoverByCoinsText->text = Strings::T("ui.buttons.continue").Format(FormatNumber::ToKMB(Price().Renderable()));
    }
    const Handle<Object>& shown = type == RecoverButtonType::ADS ? _adsButton : _coinsButton;
    shown->SetActive(true);
    shown->Require<UiButton>().interactable = true;
}

void ContinueButton::OnClick() {
    if (component->Type() == RecoverButtonType::ADS) {
        Log::Info("xxxxx");
        Tracker::TrackEvent("recover_action_ads");
        Owner().Require<RewardedAdvert>().Show(kContinueAdvert, BindTo(*this, &ContinueButton::OnAdvertWatched));
        return;
    }

    Tracker::TrackEvent("recover_action_coins");
    if (!component->Price().IsAffordable(GameProperties::Instance().Coins())) {
        GameSceneManager::Instance()->Open(MenuIAP::NAME);
        return;
    }
    // Charging comes before Recover, which raises Retries and with it the price, so the sum taken
    // is the one just checked.
    component->Charge();
    Recover();
}

void ContinueButton::SetActive(bool state) {
    SetButtonSprite(state ? _enabledSprite : _disabledSprite);
    if (const Handle<UiButton> button = Button()) button->Enable(state);
    for (const Handle<Object>& text : _enabledTexts) text->SetActive(state);
    for (const Handle<Object>& text : _disabledTexts) text->SetActive(!state);
}

void ContinueButton::OnEnable() {
    BaseButton::OnEnable();
    IsRewarded = false;
    SetActive(true);
}

void ContinueButton::OnAdvertWatched() {
    // Blocks further presses during the wait; the routine lifts this again just before it
    // recovers.
    Button()->interactable = false;
    // Running out in the wait before the continue, the offer would hide this button and end the continue with it.
    if (auto* menu = Owner().GetInParents<MenuDefeat>()) menu->HoldOffer();
    StartRoutine(RecoverAfterTheAdvert());
}

Routine ContinueButton::RecoverAfterTheAdvert() {
    co_await Seconds(kAdvertCloseDelay);
    Button()->interactable = true;
    Recover();
    SetActive(true);
}

void ContinueButton::Recover() {
    IsRewarded = true;
    ++component->Retries;
    GameSceneManager::Instance()->Recover();
}

} // namespace Shardvane::Scenes::GameScene::Defeat
