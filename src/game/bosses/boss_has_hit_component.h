#pragma once

#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "game/crystals/base_crystal_component.h"
#include "game/data/damagable.h"

namespace Shardvane::Scenes::GameScene::Bosses {
class BaseBossBehaviour;
}

namespace Shardvane::Scenes::GameScene::Boss::Components {

/// A boss's hit points, kept as "HP" on its blackboard and shown on its core, and the trigger that takes the shots.
/// Every shot does the damage of the ship's own gun, whichever gun fired it. It gives the boss its death once.
class BossHasHitComponent final : public OfKind<CrystalComponentType::BOSS_HAS_HIT>, public IDamagable {
public:
    static constexpr std::string_view TEXT_HP = "textTMP";
    static constexpr std::string_view HP = "HP";
    static constexpr std::string_view prefText = "Prefabs/TMPro";

    void SetDamage(int x) override;
    /// Takes all that is left.
    void Die() override;
    void OnRammedShip() override;

    void AddHP(int x);
    /// Whether shots reach it, and whether its number shows.
    void ToggleSusceptibility(bool susceptible);
    void ReDrawHP();
    /// Its hit points have run out.
    bool IsKilled() const { return _isKilled; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    int Hp() const;

    Handle<WorldText> _hpText;
    Handle<Bosses::BaseBossBehaviour> BaseBoss;
    Handle<CircleCollider> _trigger;
    /// Several shots of one step may all find it at nothing left.
    bool _isKilled = false;
};

} // namespace Shardvane::Scenes::GameScene::Boss::Components
