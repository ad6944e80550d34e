#pragma once

#include "engine/physics/rigid_body.h"
#include "game/battle/guns/base_gun.h"
#include "game/battle/ship/player_body_data.h"

namespace Shardvane::Scenes::GameScene {

enum class PlayerState { PAUSE, PLAY };

/// What the ship and the support ships share: a body, a gun on it, a death and a win flight.
class BasePlayer : public ListeningComponent {
public:
    PlayerState State = PlayerState::PAUSE;
    Handle<BaseGun> Gun;

    virtual Loading::TypeGun TypeGun() const = 0;
    virtual void SetTypeGun(Loading::TypeGun type) = 0;

    /// False until its first level.
    bool HasBody() const { return static_cast<bool>(_body); }
    PlayerBodyData& Body() const { return *_body; }
    RigidBody& RB() const { return Owner().Require<RigidBody>(); }

    /// Each replaces the one before.
    void CreateBody();
    void CreateGun(Loading::TypeGun gunType);

    void StopFire();

protected:
    explicit BasePlayer(std::string_view bodyPath) : _bodyTemplate(Template::Require(bodyPath)) {}

    /// Readies it for a level with a new body and gun, at the ship's height.
    void Rebuild(float x);
    /// Moves it sideways and lets the body lean into the move.
    void SlideTo(float x, bool rightward);
    void Burst();
    void FlyAway();

private:
    Template _bodyTemplate;
    Handle<PlayerBodyData> _body;
};

} // namespace Shardvane::Scenes::GameScene
