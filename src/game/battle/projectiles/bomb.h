#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/projectiles/base_bullet.h"
#include "game/data/contacts.h"

namespace Shardvane::Scenes::GameScene::Bullets {

/// The mortar's shell. It goes off on touching an enemy or at the top of its arc: for one physics step it is a bullet
/// as wide as the blast, so that everything within takes its damage exactly once.
class Bomb final : public BaseBullet {
public:
    static constexpr std::string_view BULLET = Tags::BULLET;

    /// The explosion of all shells, and their blast radius at the top of the arc.
    static void SetDataForBonus(Template prefExpl, float radiusBoom);

    Handle<CircleCollider> cc2D;
    Handle<RigidBody> rb2D;

    void OnLaunch() override;
    void New() override { Continue(); }
    void Stop() override { rb2D->SetSimulated(false); }
    void Continue() override { rb2D->SetSimulated(true); }

private:
    void OnCreate() override { _shellRadius = cc2D->Radius(); }
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override { _touched |= Tags::IsEnemy(other); }

    void Detonate(float radius);

    float _shellRadius = 0;
    bool _touched = false;
    bool _oneFrameDetonator = false;
};

} // namespace Shardvane::Scenes::GameScene::Bullets
