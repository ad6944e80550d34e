#include "game/crystals/behaviours/breeders.h"

#include "engine/core/random.h"
#include "framework/data/with_properties.h"
#include "game/battle/flow/canvas_script.h"
#include "game/crystals/behaviours/movement_behaviours.h"
#include "game/crystals/behaviours/tesla_behaviours.h"
#include "game/crystals/crystal.h"
#include "game/crystals/drops/bonus_carriers.h"
#include "game/crystals/galo_color.h"
#include "game/crystals/hits/has_hit_component.h"
#include "game/crystals/levels/crystal_manager.h"
#include "game/data/game_event_type.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {
namespace {

/// The spread of the offspring's sizes, the same on every axis.
constexpr float kLeastSize = 0.4f;
constexpr float kMostSize = 0.6f;
/// Coins in one that mutated into a coin carrier: from none up to, but without, this.
constexpr int kCoinsBound = 3;

float DrawSize() { return Random::Float(kLeastSize, kMostSize); }

} // namespace

void Breeder::Continue() {
    // Only one that has begun and not ended goes on.
    if (!_prepareGO || !Owner().IsActive() || _generated > _max) return;
    _spawning.Stop();
    _spawning = StartRoutine(Breed());
}

void Breeder::Mutate(Object& offspring, std::span<const CrystalComponentType> kinds) const {
    BaseCrystal& crystal = offspring.Require<BaseCrystal>();
    switch (Random::Pick(kinds)) {
    case CrystalComponentType::HAS_FREEZING_BONUS: crystal.Add<HasFreezingBonus>(); break;
    case CrystalComponentType::HAS_MANY_COINS: crystal.Add<HasManyCoinsComponent>(Random::Int(0, kCoinsBound)); break;
    case CrystalComponentType::EXPLOSIVE: crystal.Add<ExplosiveComponent>(); break;
    case CrystalComponentType::HAS_SHIELD_BONUS: crystal.Add<HasShieldBonus>(_size); break;
    default: break;
    }
}

void Breeder::OnStart() {
    SetupGalo(GaloColor::TURQUOISE);
    _generated = 0;
    _prepareGO = Prepare();
    if (!IsAlive()) return;
    for (int born = 0; born < _firstLitter; ++born) Spawn();
    if (IsBattleStopped()) return;
    _spawning = StartRoutine(Breed());
}

void Breeder::OnDestroy() {
    // The pattern goes with its breeder: on its death, and with the level.
    if (_prepareGO) _prepareGO->Destroy();
}

bool Breeder::IsAlive() const {
    const auto* hit = Owner().Get<HasHitComponent>();
    return hit && !hit->IsDead();
}

Routine Breeder::Breed() {
    co_await Seconds(_timer);
    // One more than `_max`.
    while (_generated <= _max) {
        // A crystal that has died in this frame is gone at its end, and whatever it had just made would go with it.
        if (!IsAlive()) co_return;
        Spawn();
        ++_generated;
        co_await Seconds(_timer);
    }
}

void GeneratorCrystalsComponent::Stop() {
    Breeder::Stop();
    Glitter(&CrystalParticlesData::CrystalsPS, false);
}

void GeneratorCrystalsComponent::Continue() {
    Breeder::Continue();
    Glitter(&CrystalParticlesData::CrystalsPS, true);
}

void GeneratorCrystalsComponent::OnStart() {
    Glitter(&CrystalParticlesData::CrystalsPS, true);
    Breeder::OnStart();
}

Object& GeneratorCrystalsComponent::Prepare() {
    _max = Random::Int(2, 5);
    _size = Vec3(DrawSize());
    Object& pattern = CanvasScript::CrystalManager().CreateSmall();
    pattern.Add<CrystalChild>().SetSize(_size).AddLifecycleAsPattern(_hp).AddBehaviours();
    return pattern;
}

void GeneratorCrystalsComponent::Spawn() {
    Object& offspring = Instantiate(*_prepareGO, Owner().Position());
    offspring.local.rotation = 0;
    offspring.SetActive(true);
    // Added to one that is awake already, an explosion keeps its short range.
    Mutate(offspring, Mutations);
    // Thrown out with the weight of the pattern: only a crystal that a spawner brings in takes the level's.
    offspring.Require<CrystalVelocityChanger>().SetVelocity(TypeVelocityChanger::CREATE_CHILDREN,
                                                            {Random::Float(-3, 3), Random::Float(4, 6)});
    EventManager::EmitEvent(GameEventType::SPAWN_OR_ADD_LIFE_CRYSTAL, offspring.Require<HasHitComponent>().HP());
}

int SatteliteCrystalsComponent::DrawHP() {
    const int level = WithProperties::Common().Level;
    const int least = (level + 1) / 2;
    return std::max(static_cast<int>(Random::Float(static_cast<float>(least), static_cast<float>(level))), 1);
}

Object& SatteliteCrystalsComponent::Prepare() {
    _max = Random::Int(2, 6);
    _firstLitter = 2;
    _radius = Random::Float(0.3f, 0.5f);
    _hp = DrawHP();
    _size = Vec3(DrawSize());
    _speed = Random::Float(20, 150);
    Object& pattern = CanvasScript::CrystalManager().CreateBase();
    pattern.Add<CrystalBase>()
        .SetSize(_size)
        .AddLifecycleAsPattern(_hp)
        .Add<TeslaOBehaviourComponent>()
        .Add<TeslaGBehaviourComponent>()
        .Add<FreezingBehaviourComponent>()
        .Add<RotationComponent>(_speed, Owner());
    return pattern;
}

void SatteliteCrystalsComponent::Spawn() {
    const float side = _sign ? 1.0f : -1.0f;
    Object& satellite = Instantiate(*_prepareGO, Owner().Position() + side * Vec3(1) * _radius, &Owner());
    satellite.SetRotation(0);
    // Mutated before it wakes, an explosion takes the full range.
    Mutate(satellite, Mutations);
    satellite.SetActive(true);
    _sign = !_sign;
    EventManager::EmitEvent(GameEventType::SPAWN_OR_ADD_LIFE_CRYSTAL, satellite.Require<HasHitComponent>().HP());
}

void RotationComponent::OnEnable() {
    if (_parent) ListenWhileEnabled(std::to_string(_parent->InstanceId()), &RotationComponent::OnParentDeath);
}

void RotationComponent::OnFrame() {
    // One whose crystal goes without dying goes too, and dies first, so that the level's count stays true.
    if (!_parent || _parent->IsDoomed()) return OnParentDeath();
    if (_running) Owner().RotateAround(_parent->Point(), -_speed * Time::Delta());
}

void RotationComponent::OnParentDeath() {
    if (auto* hit = Owner().Get<HasHitComponent>(); hit && !hit->IsDead()) hit->Die();
}

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
