#pragma once

#include "engine/audio/audio_source.h"
#include "framework/common/listening_component.h"
#include "game/data/vocabulary.h"

#include <string_view>

namespace Shardvane::Scenes::GameScene {

/// Every sound of the battle's scene, played only as the player's music and sound switches allow.
class SoundsManager final : public ListeningComponent, public Singleton<SoundsManager> {
public:
    using Source = Handle<AudioSource>;

    // Under the music switch
    Source background, lobby, openLeaderboardWindow;
    Source winReady, winApplause, oopsSound, ohNo;

    // Under the sound switch
    Source coinJump, collect1Coin, collectAllCoins;
    Source crystalExplotion, soundCrystalGroundHit, bossDeath;
    Source spaceshipStart, boatCrash;
    Source mainGun, mainGun2, rocket, rocket2, canon, ricochet, freezing, poison, laser;

    static void PlayGame(const Source& source);
    /// `PlayGame` with one of the scene's sources.
    static void Play(Source SoundsManager::*source) { PlayGame((*Instance()).*source); }

    void PlayWeapon(TypeGun typeGun) const;
    void StopWeapons() const;
    void PlayerDie() const { PlayGame(boatCrash); }
    void BossDie() const { PlayGame(bossDeath); }

    /// Starts that screen's music in place of all other. Only the battle's screen and the garage have any.
    void PlayBackground(std::string_view menu);
    void StopBackground();

    /// The jingles play only when their screen is opened from the battle, and nothing follows them.
    void Win() { PlayJingle(winReady, winApplause); }
    void Defeat() { PlayJingle(oopsSound, ohNo); }

    void OpenLeaderboard();
    void StopLeaderboard() { openLeaderboardWindow->Stop(); }

private:
    void OnCreate() override { BecomeInstance(); }
    void OnEnable() override;

    Source MusicOf(std::string_view menu) const;
    void PlayJingle(const Source& first, const Source& second);
};

} // namespace Shardvane::Scenes::GameScene

namespace Shardvane::Scenes::InitScene {

/// The home's music, under the player's music switch. It belongs to the home screen, so that the start scene's first
/// moment, which only hands over to the game, starts nothing that the game would cut short.
class SoundsManager final : public Component {
public:
    Handle<AudioSource> lobby;

private:
    void OnEnable() override;
};

} // namespace Shardvane::Scenes::InitScene
