/*
 * Sets the application's target frame rate to the game's fixed one when the component starts.
 */
#pragma once

#include "engine/core/application.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene {

class CameraScript final : public Component {
    void OnStart() override { Application::SetTargetFrameRate(Time::kFramesPerSecond); }
};

} // namespace Shardvane::Scenes::GameScene
