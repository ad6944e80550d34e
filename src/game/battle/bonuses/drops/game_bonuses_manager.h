#pragma once

#include "framework/common/listening_component.h"
#include "game/game.h"

namespace Shardvane::Bonuses {

/// Closes the second level's coin gift for good once the player has moved on from the screen that paid it.
class GameBonusesManager final : public ListeningComponent {
    void OnEnable() override;

    void OnVerified();
};

} // namespace Shardvane::Bonuses
