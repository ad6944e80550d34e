/*
 * Runs the defeat screen's timed offer to continue. Opening the screen resets the clock and the
 * paid flag, and each frame moves the clock on until the offer runs out and its group is hidden. A
 * paid advert recovers the battle and closes the screen. The boss variant also chooses between two
 * panels by the number of deaths.
 */
#include "game/meta/defeat/menu_defeat.h"

#include "framework/ui/game_scene_manager.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/data/battle_properties.h"
#include "game/meta/rewards/adverts.h"

#include <algorithm>
#include <cmath>

namespace Shardvane::Scenes::GameScene {

void MenuDefeat::OnEnable() {
    BaseMenu::OnEnable();
    IsRewarded = false;
    SoundsManager::Instance()->Defeat();
    leveTime = 0;
    isContinue = true;
    continueGroup->SetActive(true);
    ShowSecondsLeft();
    ShowPictureAdvert();
}

void MenuDefeat::OnDisable() {
    constexpr int kHideBanner = 305;
    constexpr int kHidePicture = 405;
    HidePictureAdvert(
        {{SdkManager::VideoType::BannerHide, kHideBanner}, {SdkManager::VideoType::nativePicHide, kHidePicture}});
}

void MenuDefeat::OnFrame() {
    // HoldOffer clears this flag too, which freezes the clock and leaves the group visible, since
    // the group is hidden only by the run-out below.
    if (!isContinue) return;
    leveTime += Time::Delta();
    continueImage->fillAmount = std::min(leveTime / static_cast<float>(continueTime), 1.0f);
    ShowSecondsLeft();
    if (continueImage->fillAmount < 1) return;
    isContinue = false;
    continueGroup->SetActive(false);
}

int MenuDefeat::SecondsLeft() const {
    // With 5 seconds on offer and 4.2 gone, the remaining 0.8 rounds up to 1. Past the end the
    // negative rest is held at 0.
    return std::max(static_cast<int>(std::ceil(static_cast<float>(continueTime) - leveTime)), 0);
}

void MenuDefeat::ShowSecondsLeft() const {
    if (continueSeconds) continueSeconds->text = fmt::to_string(SecondsLeft());
}

void MenuDefeat::ContinueBtnClick() {
    constexpr int kContinueAdvert = 101;
    Log::Info("continueBtnClick...");
    if (const auto sdk = SdkManager::Instance()) {
        sdk->ShowAd(SdkManager::VideoType::RewardAd, BindTo(*this, &MenuDefeat::WatchVideoSuccess), "",
                    kContinueAdvert);
    }
}

void MenuDefeat::WatchVideoSuccess() {
    // A channel may report a reward twice; this opening of the screen pays one continue.
    if (IsRewarded) return;
    IsRewarded = true;
    GameSceneManager::Instance()->Recover();
    Owner().SetActive(false);
    baseBg->SetActive(false);
}

void MenuBossDefeat::OnEnable() {
    MenuDefeat::OnEnable();
    ShowDeathPanel();
}

void MenuBossDefeat::ShowDeathPanel() {
    // A count of 0 is treated as a first death as well.
    const bool isFirstDeath = BattleProperties::DeathsCount() <= 1;
    firstDeathPanel->SetActive(isFirstDeath);
    secondDeathPanel->SetActive(!isFirstDeath);
}

} // namespace Shardvane::Scenes::GameScene
