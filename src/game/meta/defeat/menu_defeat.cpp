#include "game/meta/defeat/menu_defeat.h"

#include "game/battle/sound/sounds_manager.h"
#include "game/data/battle_properties.h"
#include "game/meta/rewards/adverts.h"

namespace Shardvane::Scenes::GameScene {

void MenuDefeat::OnEnable() {
    BaseMenu::OnEnable();
    IsRewarded = false;
    SoundsManager::Instance()->Defeat();
    leveTime = 0;
    isContinue = true;
    continueGroup->SetActive(true);
    ShowPictureAdvert();
}

void MenuDefeat::OnDisable() {
    constexpr int kHideBanner = 305;
    constexpr int kHidePicture = 405;
    HidePictureAdvert(
        {{SdkManager::VideoType::BannerHide, kHideBanner}, {SdkManager::VideoType::nativePicHide, kHidePicture}});
}

void MenuDefeat::OnFrame() {
    if (!isContinue || (coinsPanel && coinsPanel->IsActive())) return;
    leveTime += Time::Delta();
    continueImage->fillAmount = std::min(leveTime / static_cast<float>(continueTime), 1.0f);
    if (continueImage->fillAmount < 1) return;
    isContinue = false;
    continueGroup->SetActive(false);
}

void MenuBossDefeat::OnEnable() {
    MenuDefeat::OnEnable();
    ShowDeathPanel();
}

void MenuBossDefeat::ShowDeathPanel() {
    const bool isFirstDeath = BattleProperties::DeathsCount() <= 1;
    firstDeathPanel->SetActive(isFirstDeath);
    secondDeathPanel->SetActive(!isFirstDeath);
}

} // namespace Shardvane::Scenes::GameScene
