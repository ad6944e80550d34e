#pragma once

#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "game/crystals/base_crystal_component.h"
#include "game/crystals/crystal_look.h"
#include "game/data/damagable.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {

/// The argument of "EXPLOSIVE_CRYSTAL".
struct DataExplosive {
    Vec3 posExplosive;
    float rangeExplosive;
    int damage;
};

/// A crystal's hit points. What it loses, the level's `LeftHP` loses. Its death is announced once, as the event named
/// by the crystal's `ID`, and then the crystal is off the field.
class HasHitComponent final : public OfKind<CrystalComponentType::HAS_HIT>, public IDamagable {
public:
    static constexpr std::string_view prefTextHit = "Prefabs/Crystal/TextHit";
    static constexpr std::string_view prefCoinHitToCoinsTextEffect = "Prefabs/CoinHitToCoinsTextEffect";
    /// Where a shot strikes.
    static constexpr std::string_view prefHitSparks = "Prefabs/Particles/CrystalHit";
    /// What a hit point pays while the hit-to-coins bonus runs.
    static constexpr int COINS_PER_HIT_POINT = 10;

    explicit HasHitComponent(int hp) : _hp(std::max(hp, 1)), _startHp(_hp) {}

    /// The sum over the level's crystals that are not yet spawned or released, counted crystal by crystal.
    static int WaitingHP();

    /// Told the damage asked for, before it is taken.
    Signal<int> OnDamage;

    /// The lethal hit leaves it as it was.
    int HP() const { return _hp; }
    int StartHP() const { return _startHp; }
    bool IsDead() const { return _eventDestroyWasStarted || Owner().IsDoomed(); }

    void SetDamage(int damage) override;
    void Die() override { SetDamage(_hp); }
    // These two leave the level's count to the caller.
    void AddHP(int extra) { SetHP(_hp + extra); }
    void SetHP(int hp);

    /// For a crystal that enters from above, once it is active: shots do nothing to it until the whole of it is on the
    /// screen.
    void ShelterUntilInside();
    void EndShelter();

private:
    /// Its own, which joins no collection: the battle's pause and clearing reach the crystal through its main part.
    void OnEnable() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void OnOneHit() { SetDamage(_hp - 1); }
    void OnExplosion(const DataExplosive& blast);
    void Lose(int hp);
    void PayForHit(int hp);
    void Perish();
    void Redraw();
    Routine PassTopEdge();

    int _hp;
    int _startHp;
    bool _eventDestroyWasStarted = false;
    Handle<CircleCollider> _cc2D;
    Handle<WorldText> _textHp;
    Handle<CrystalLook> _look;
};

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
