/*
 * Starts and stops the scene's sources, asking the player's stored switch at the moment of each
 * start. A switch turned off later does not silence what already plays; that takes one of the stop
 * methods, which ask no switch. Screen music, the leaderboard's music and the jingles share one
 * rule: all background sources are stopped before a new one starts.
 */
#include "game/battle/sound/sounds_manager.h"

#include "framework/data/with_properties.h"
#include "framework/ui/menus_manager.h"
#include "game/data/enum_table.h"
#include "game/data/screen_names.h"
#include "online/leaderboards/leaderboard_manager.h"

namespace Shardvane::Scenes {
namespace {

bool IsMusicOn() { return WithProperties::Common().BackgroundSoundsSettingEnabled; }

} // namespace

namespace GameScene {
namespace {

// Holds pointers to members, so the table can be constant and `PlayWeapon` applies it to the
// manager it is called on.
constexpr EnumTable<TypeGun, SoundsManager::Source SoundsManager::*> kShots{{
    &SoundsManager::mainGun,
    &SoundsManager::mainGun2,
    &SoundsManager::rocket2,
    &SoundsManager::canon,
    &SoundsManager::ricochet,
    &SoundsManager::freezing,
    &SoundsManager::poison,
    &SoundsManager::laser,
}};

bool IsSoundOn() { return WithProperties::Common().GameSoundsSettingEnabled; }

/// The second part of a jingle starts this long after the first.
constexpr float kJingleGap = 0.3f;

} // namespace

void SoundsManager::OnEnable() {
    ListenWhileEnabled(Leaderboards::LeaderboardManager::STOP_SOUND_EVENT_NAME, &SoundsManager::StopLeaderboard);
}

void SoundsManager::PlayGame(const Source& source) {
    if (IsSoundOn()) source->Play();
}

void SoundsManager::PlayWeapon(TypeGun typeGun) const {
    if (IsSoundOn()) (this->*kShots.At(typeGun, "typeGun"))->Play();
}

void SoundsManager::StopWeapons() const {
    for (const Source& shot : {mainGun, mainGun2, rocket, rocket2, canon, ricochet, freezing, poison, laser}) {
        shot->Stop();
    }
}

void SoundsManager::PlayBackground(std::string_view menu) {
    // Stops before looking anything up, so a screen without music, or a switch that is off, leaves
    // silence instead of the last screen's tune.
    StopBackground();
    if (const Source music = MusicOf(menu); music && IsMusicOn()) music->Play();
}

void SoundsManager::StopBackground() {
    for (const Source& music : {lobby, background, openLeaderboardWindow, ohNo, winApplause, winReady, oopsSound}) {
        music->Stop();
    }
}

void SoundsManager::OpenLeaderboard() {
    StopBackground();
    if (IsMusicOn()) openLeaderboardWindow->Play();
}

SoundsManager::Source SoundsManager::MusicOf(std::string_view menu) const {
    if (menu == ScreenNames::kBattle) return background;
    if (menu == ScreenNames::kGarage) return lobby;
    return nullptr;
}

void SoundsManager::PlayJingle(const Source& first, const Source& second) {
    StopBackground();
    // The old music has stopped by now even when no jingle follows.
    if (!IsMusicOn() || MenusManager::Instance()->PreviousType != ScreenNames::kBattle) return;
    first->Play();
    // Scheduled at once, not when the first part ends, so the two overlap if the first lasts
    // longer than the gap.
    second->PlayDelayed(kJingleGap);
}

} // namespace GameScene

void InitScene::SoundsManager::OnEnable() {
    if (IsMusicOn()) lobby->Play();
}

} // namespace Shardvane::Scenes
