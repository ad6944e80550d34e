#pragma once

#include "framework/common/listening_component.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene::CanvasComponents {

/// Carries a win from its beginning to the victory screen: first the coins are gathered, then the ship flies off.
class CanvasWinFinishedComponent final : public ListeningComponent {
    void OnEnable() override;

    void OnBeginWin();
    void OnEndLevel() { _finish.Stop(); }
    static Routine Finish();

    RoutineHandle _finish;
};

} // namespace Shardvane::Scenes::GameScene::CanvasComponents
