#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "game/battle/projectiles/base_bullet.h"

namespace Shardvane::Scenes::GameScene::Bullets {

/// Bursts on the first enemy that it meets. Whoever fires it sets its damage.
class Bullet : public StraightShot {
public:
    /// Draws it above the dimmed screen while a tutorial step shows.
    void Render();

    void OnLaunch() override { Render(); }

private:
    void OnCreate() override { _renderer = Owner().GetInChildren<SpriteRenderer>(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Handle<SpriteRenderer> _renderer;
};

// Their acid and their slowing are the crystals' own reactions.
class Tesla_G final : public Bullet {};
class Tesla_O final : public Bullet {};

} // namespace Shardvane::Scenes::GameScene::Bullets
