#pragma once

#include "engine/animation/tween.h"
#include "framework/common/listening_component.h"
#include "game/game.h"

#include <optional>

namespace Shardvane::Scenes::InitScene {

/// The battle's top strip, which flies off the top of the screen with the ship when a level is won, and is back in
/// its place for the next screen.
class TopPanelFlyComponent final : public ListeningComponent {
public:
    /// Where it was before the last flight; empty until the first.
    std::optional<Vec2> Position;

private:
    void OnEnable() override;
    void Fly();
    void Reset();

    Tween _flight;
};

} // namespace Shardvane::Scenes::InitScene
