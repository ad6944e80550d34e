#pragma once

#include "engine/core/resources.h"
#include "engine/physics/rigid_body.h"
#include "framework/common/listening_component.h"
#include "game/battle/ship/player_body_data.h"

#include <vector>

namespace Shardvane::PlayerComponents {

/// The death burst: the body's parts fly apart, burning, until a screen opens.
class PlayerDieComponent final : public ListeningComponent {
public:
    Template explodePrefab;

    void Activate(PlayerBodyData& data);

private:
    void OnEnable() override;

    void FreezeDebris();

    std::vector<Handle<RigidBody>> _rbs;
};

/// The win flight: the ship rises to the top edge, and every coin still on the field is earned.
class PlayerWinFlyComponent final : public Component {
public:
    /// A body flies once, however often it is asked.
    void Activate(PlayerBodyData& data);

private:
    void Arrive(PlayerBodyData& data) const;
};

/// Draws all coins to the ship when the win begins.
class PlayerWinMagnetComponent final : public ListeningComponent {
public:
    float speed = 2.5f;
    float distance = 0.01f;

private:
    void OnEnable() override;

    void PullCoins();
};

/// Pins its object to its parent's origin.
class AMagnet final : public Component {
    void OnFrame() override { Owner().local.position = Vec3(0); }
};

} // namespace Shardvane::PlayerComponents
