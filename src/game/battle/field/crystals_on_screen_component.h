#pragma once

#include "framework/common/listening_component.h"
#include "game/game.h"

#include <vector>

namespace Shardvane::Scenes::GameScene {

/// While a guide is explained, brings the crystals that wait above the screen down into view, so that the player
/// sees what the guide speaks of. The guide's end lets them go.
class CrystalsOnScreenComponent final : public ListeningComponent {
    void OnEnable() override;

    void OnCrystalOnScreen();
    void OnGuideClose();
    Routine PullIntoView();
    static Routine MoveDown(Handle<Object> crystal, Vec2 destination);

    std::vector<RoutineHandle> _moves;
};

} // namespace Shardvane::Scenes::GameScene
