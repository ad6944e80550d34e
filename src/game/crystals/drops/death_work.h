#pragma once

#include "game/crystals/base_crystal_component.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {

/// A part that acts when its crystal dies. They act in the order in which they were added.
/// It has an enable step of its own, which joins no collection: the battle's pause, resume and clearing reach the
/// crystal through its main part, never this one.
class DeathWork : public BaseCrystalComponent {
protected:
    void OnEnable() override;
    virtual void OnDeath() = 0;
};

/// Bursts into red shards, whatever the colour of the gem.
class ExplodeDeadComponent final : public OfKind<CrystalComponentType::EXPLODE_DEAD, DeathWork> {
private:
    void OnDeath() override;
};

class HasCoinComponent final : public OfKind<CrystalComponentType::HAS_COIN, DeathWork> {
private:
    void OnDeath() override;

    int _countCoins = 1;
};

/// A glittering crystal full of coins, yellow unless it is a satellite.
class HasManyCoinsComponent final : public OfKind<CrystalComponentType::HAS_MANY_COINS, DeathWork> {
public:
    explicit HasManyCoinsComponent(int count) : _count(count) {}

    void Stop() override { Glitter(&CrystalParticlesData::CoinsPS, false); }
    void Continue() override { Glitter(&CrystalParticlesData::CoinsPS, true); }

private:
    void OnEnable() override;
    void OnStart() override { Continue(); }
    void OnDeath() override;

    int _count;
};

/// Releases the smaller crystals that were built inside this one, to the right and to the left by turns.
class CreateChildren final : public OfKind<CrystalComponentType::CREATE_CHILDREN, DeathWork> {
public:
    explicit CreateChildren(Children waiting = {}) : children(std::move(waiting)) {}

    Children children;

    /// Where a crystal that comes out of this object appears: in its place, but never so deep in a wall that its first
    /// step would take it through.
    static Vec3 BirthPlace(const Object& parent);

private:
    void OnDeath() override;
};

/// Hurts the crystals round it. Waking widens its range to 4, so it keeps the range that it was given only when it is
/// added to a crystal that is active already.
class ExplosiveComponent final : public OfKind<CrystalComponentType::EXPLOSIVE, DeathWork> {
public:
    static constexpr std::string_view prefExplosivePurple = "Prefabs/Particles/ExplosivePurple";

    /// The usual one: a range of 2, and three times the damage of the ship's gun.
    ExplosiveComponent();
    ExplosiveComponent(float range, int damage) : _givenRange(range), _setDamage(damage) {}

    void SetSize(float size) { _range = size; }

private:
    void Initialize() override { SetSize(_givenRange); }
    void OnCreate() override;
    void OnStart() override;
    void OnDeath() override;

    float _givenRange;
    float _range = 1;
    int _setDamage;
};

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
