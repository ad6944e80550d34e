#pragma once

#include "engine/core/object.h"

/// The start menu, laid over the battle's scene: no level begins until its gate is open.
/// It also asks for the banner advert every few seconds.
class GameManager final : public Engine::Component, public Engine::Singleton<GameManager> {
public:
    bool isStartGame = false;

    Engine::Handle<Engine::Object> startBtn;
    /// Shown once the game has started.
    Engine::Handle<Engine::Object> topGroup;
    /// The start menu itself.
    Engine::Handle<Engine::Object> menuGroup;
    /// Shown while today's sign-in bonus waits.
    Engine::Handle<Engine::Object> signInBadge;

    /// Opens the gate and goes to the battle, or first to the offline coins.
    void StartGame();
    /// Only opens the gate and puts the start menu away.
    void OpenGate();
    void BackMenu();

    void ShowSignInBadge() const;
    static void ShowBannerAd();

private:
    void OnCreate() override;
    void OnStart() override;

    void ShowMenu(bool shown);
};
