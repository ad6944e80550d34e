#pragma once

#include "engine/animation/state_animator.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/rigid_body.h"
#include "game/crystals/base_crystal_component.h"
#include "game/data/damagable.h"

namespace Shardvane::Scenes::GameScene::Boss {

/// A stone that a boss or a satellite throws: it flies up and falls back, carries the hit points shown on it, is shot
/// down by any shot and kills the unshielded ship that it touches.
class StoneBoss final : public OfKind<CrystalComponentType::BOSS_STONE>, public IDamagable {
public:
    static constexpr std::string_view BOOM_SCALE = "BoomScale";

    // Set in the template
    Handle<RigidBody> rb;
    Handle<WorldText> textMesh;
    /// Plays "BoomScale" when a shot does not kill it.
    Handle<StateAnimator> animator;

    BaseGameObjectCollection& Storage() const override;
    void Stop() override;
    void Continue() override;
    void SetDamage(int damage) override;
    void Die() override { SetDamage(_hp); }

    /// A new stone: nothing gives it no hit points.
    void SetHpScaleVelocity(int hp, float scale, Vec2 velocity, int gen);

    int HP() const { return _hp; }

private:
    void OnEnable() override;
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void OnOneHit();
    void Redraw();

    int _generation = 0;
    int _hp = 1;
    bool _isDead = false;
};

/// For a scene that tries stones out: throws one every `timerGenerator` seconds; the S key pauses and resumes it.
class TestGeneratorStone final : public Component {
public:
    float timerGenerator = 1;
    Template prefStone;
    bool isGenerated = true;
    int HP = 100;

private:
    void OnStart() override { StartRoutine(Generate()); }
    void OnFrame() override;
    Routine Generate();
};

} // namespace Shardvane::Scenes::GameScene::Boss
