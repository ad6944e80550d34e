/*
 * Holds the ways to play on after a defeat without a continue: refresh the game scene, go one
 * level back or repeat the boss. The scene manager does the switching in each case.
 */
#include "game/meta/defeat/restart_buttons.h"

#include "framework/data/with_properties.h"
#include "framework/localization/strings.h"
#include "framework/ui/game_scene_manager.h"
#include "game/data/screen_names.h"
#include "game/meta/rewards/adverts.h"

namespace Shardvane::Scenes::GameScene::Defeat {

void RestartButton::OnClick() {
    constexpr int kAfterRestartAdvert = 909;
    GameSceneManager::Instance()->RefreshGameScene();
    if (const auto sdk = SdkManager::Instance()) sdk->isShowPaodan = true;
    ShowAdvert(SdkManager::VideoType::IntersAd, kAfterRestartAdvert);
}

void RestartBackButton::OnClick() {
    // This is a reference to the stored level, so the step back has to be written before Restart.
    CloudInt& level = WithProperties::Common().Level;
    // Level 5 becomes 4, and level 1 stays at 1.
    level = std::max(level - 1, 1);
    GameSceneManager::Instance()->Restart(ScreenNames::kBattle);
}

void RestartBackButton::OnEnable() {
    BaseButton::OnEnable();
    Owner().SetActive(WithProperties::Common().Level > 1);
}

void FirstRestartButton::OnClick() { GameSceneManager::Instance()->PreviousLevel(ScreenNames::kBattle); }

void FirstRestartButton::OnEnable() {
    BaseButton::OnEnable();
    title->text = Strings::T("ui.boss_defeat.buttons.restart").Format(WithProperties::Common().PreviousLevel());
}

void SecondRestartButton::OnClick() { GameSceneManager::Instance()->Restart(ScreenNames::kBattle); }

} // namespace Shardvane::Scenes::GameScene::Defeat
