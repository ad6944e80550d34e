/*
 * Switches between the start menu and the running game, and drives the sign-in badge and the
 * banner advert. Both ways in and the way back go through ShowMenu, which keeps isStartGame
 * opposite to the menu's visibility.
 */
#include "game/meta/start/game_manager.h"

#include "channel/sdk_manager.h"
#include "engine/services/preferences.h"
#include "framework/ui/game_scene_manager.h"
#include "game/data/game_properties.h"

using namespace Shardvane;

void GameManager::StartGame() {
    OpenGate();
    GameSceneManager::Instance()->GameScene(GameProperties::Instance().OpeningScreen(), 1);
}

void GameManager::OpenGate() {
    GameProperties::IsUserPlayedOnce() = true;
    ShowMenu(false);
}

void GameManager::BackMenu() { ShowMenu(true); }

void GameManager::ShowSignInBadge() const {
    // Until a level win is recorded, the badge is left as it stands.
    if (Preferences::Get().GetInt(SdkManager::kLevelWonKey) == 0) return;
    Log::Info("等级在第二级以上");
    // A GetSpaceDay of 0 gives day 1, and the badge shows while that day's key still holds 0.
    const int today = SdkManager::Instance()->GetSpaceDay() + 1;
    signInBadge->SetActive(Preferences::Get().GetInt(SdkManager::DayKey(today)) == 0);
}

void GameManager::ShowBannerAd() {
    constexpr int kBannerAdvert = 10000;
    const auto sdk = SdkManager::Instance();
    if (sdk && !sdk->isShowNativePic) sdk->ShowAd(SdkManager::VideoType::BannerAd, {}, "", kBannerAdvert);
}

void GameManager::OnCreate() {
    BecomeInstance();
    ShowMenu(true);
    ShowSignInBadge();
}

void GameManager::OnStart() {
    constexpr float kFirstBanner = 2;
    constexpr float kBannerPeriod = 10;
    // The first request comes after 2 seconds, then one every 10.
    InvokeRepeating(kFirstBanner, kBannerPeriod, ShowBannerAd);
}

void GameManager::ShowMenu(bool shown) {
    isStartGame = !shown;
    startBtn->SetActive(shown);
    menuGroup->SetActive(shown);
    topGroup->SetActive(!shown);
}
