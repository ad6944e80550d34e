#pragma once

#include "framework/common/listening_component.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene::CanvasComponents {

/// Breaks the falling bonus items as a win begins: nothing is left to catch while the ship flies off.
class CanvasWinBonusesComponent final : public ListeningComponent {
    void OnEnable() override;

    void OnBeginWin();
};

} // namespace Shardvane::Scenes::GameScene::CanvasComponents
