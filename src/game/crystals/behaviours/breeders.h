#pragma once

#include "game/crystals/base_crystal_component.h"

#include <array>
#include <span>

namespace Shardvane::Scenes::GameScene::Crystals {
class BaseCrystal;
}

namespace Shardvane::Scenes::GameScene::Crystals::Components {

/// A crystal that makes small ones while the battle runs, each a copy of a pattern that goes with the breeder.
/// The hit points of each are added to the level's as it appears.
class Breeder : public BaseCrystalComponent {
public:
    void Stop() override { _spawning.Stop(); }
    void Continue() override;

    /// The pattern, which is never on the field and counts for nothing. Empty until the first frame.
    Object* Pattern() const { return _prepareGO.Get(); }
    int Max() const { return _max; }

protected:
    Breeder(float timer, int hp) : _hp(hp), _timer(timer) {}

    /// Draws this breeder's numbers, and returns the inactive pattern.
    virtual Object& Prepare() = 0;
    virtual void Spawn() = 0;
    /// Gives the offspring one of those kinds of part, or nothing for a kind that is not a mutation.
    void Mutate(Object& offspring, std::span<const CrystalComponentType> kinds) const;

    void OnStart() override;

    int _hp;
    /// One more than this many come on the timer.
    int _max = 0;
    /// How many come at once, before the timer starts.
    int _firstLitter = 0;
    Vec3 _size{1};
    Handle<Object> _prepareGO;

private:
    /// Only a crystal that lives breeds; one that has died breeds nothing more.
    bool IsAlive() const;
    void OnDestroy() override;
    Routine Breed();

    float _timer;
    int _generated = 0;
    RoutineHandle _spawning;
};

/// Throws out crystals that live on after it.
class GeneratorCrystalsComponent final : public OfKind<CrystalComponentType::GENERATOR_CRYSTALS, Breeder> {
public:
    static constexpr std::array Mutations{CrystalComponentType::HAS_FREEZING_BONUS,
                                          CrystalComponentType::HAS_MANY_COINS, CrystalComponentType::EXPLOSIVE,
                                          CrystalComponentType::HAS_SHIELD_BONUS, CrystalComponentType::NONE};

    explicit GeneratorCrystalsComponent(float timer = 3, int hp = 1) : OfKind(timer, hp) {}

    void Stop() override;
    void Continue() override;

private:
    void OnStart() override;
    Object& Prepare() override;
    void Spawn() override;
};

/// Surrounds itself with crystals that orbit it and die with it. They are its children: they take its size and turn
/// with it.
class SatteliteCrystalsComponent final : public OfKind<CrystalComponentType::SATTELITE, Breeder> {
public:
    static constexpr std::array Mutations{
        CrystalComponentType::HAS_FREEZING_BONUS, CrystalComponentType::HAS_MANY_COINS, CrystalComponentType::EXPLOSIVE,
        CrystalComponentType::HAS_SHIELD_BONUS,   CrystalComponentType::HAS_BONUS,      CrystalComponentType::NONE};

    explicit SatteliteCrystalsComponent(float timer) : OfKind(timer, 1) {}

    /// The hit points of one offspring: from half the level's number up to all of it.
    static int DrawHP();

private:
    Object& Prepare() override;
    void Spawn() override;

    float _radius = 0;
    float _speed = 0;
    bool _sign = false; // the side of the next one
};

/// Carries a satellite clockwise round the crystal whose child it is, and kills it when that dies. Its enable step is
/// its own and joins no collection, so the battle's pause does not reach it and the orbit goes on through it.
class RotationComponent final : public OfKind<CrystalComponentType::ROTATION> {
public:
    /// Degrees a second.
    RotationComponent(float speed, Object& parent) : _speed(speed), _parent(parent) {}

    void Stop() override { _running = false; }
    void Continue() override { _running = true; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnParentDeath();

    bool _running = true;
    float _speed;
    Handle<Object> _parent;
};

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
