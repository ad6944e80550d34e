/*
 * Loads the game scene a tenth of a second after the splash component is created; a separate
 * component logs its own disabling.
 */
#include "channel/splash_manager.h"

#include "engine/core/stage.h"
#include "framework/ui/game_scene_manager.h"

using namespace Extensions::Ostrovane;

void SplashManager::GoToGameScene() { Stage::Load(GameSceneManager::GAME_SCENE); }

void SplashManager::OnCreate() {
    constexpr float kSplashSeconds = 0.1f;
    Invoke(kSplashSeconds, [this] { GoToGameScene(); });
}

void test::OnDisable() { Log::Info("disable...."); }
