/*
 * Carries out what a crystal leaves at its death: an explosion, coins, its children or a blast.
 * The parts share one base, which ties OnDeath to the event that ID() names while the part is
 * enabled. They act independently and read the owner's position at that moment, so the owner must
 * still be in place.
 */
#include "game/crystals/drops/death_work.h"

#include "engine/core/random.h"
#include "game/battle/arena/arena.h"
#include "game/crystals/crystal.h"
#include "game/crystals/drops/coins_factory.h"
#include "game/crystals/galo_color.h"
#include "game/crystals/hits/has_hit_component.h"
#include "game/crystals/motion/crystal_velocity_changer.h"
#include "game/data/game_event_type.h"
#include "game/data/ship_properties.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {
namespace {

/// How far inside the walls a released crystal starts.
constexpr float kBirthMargin = 0.3f;
constexpr float kFullBlastRange = 4;

} // namespace

// A part that overrides this has to call it as well, or its OnDeath is never reached.
void DeathWork::OnEnable() { ListenWhileEnabled(ID(), &DeathWork::OnDeath); }

void ExplodeDeadComponent::OnDeath() {
    if (const CrystalParticlesData* particles = ParticlesData()) particles->RedExplode();
}

void HasCoinComponent::OnDeath() {
    for (int coin = 0; coin < _countCoins; ++coin) CoinsFactory::CreateRandom(Owner());
}

void HasManyCoinsComponent::OnEnable() {
    DeathWork::OnEnable();
    // A falling crystal shows its load; a satellite keeps its colour.
    if (auto* crystal = Owner().Get<CrystalChild>()) crystal->SetSprite(TypeCrystalColors::YELLOW);
}

void HasManyCoinsComponent::OnDeath() {
    Stop();
    for (int coin = 0; coin < _count; ++coin) CoinsFactory::CreateRandom(Owner());
}

Vec3 CreateChildren::BirthPlace(const Object& parent) {
    Vec3 place = parent.Position();
    const Handle<WallLeft> left = WallLeft::Instance();
    const Handle<WallRight> right = WallRight::Instance();
    // With walls at -3 and 3, a parent that dies at 2.9 releases its children at 2.7. The walls
    // must stand at least 0.6 apart, for clamp needs its bounds in order.
    if (left && right) place.x = std::clamp(place.x, left->BorderX() + kBirthMargin, right->BorderX() - kBirthMargin);
    return place;
}

void CreateChildren::OnDeath() {
    const Vec3 birthPlace = BirthPlace(Owner());
    bool toTheRight = true;
    for (const Handle<BaseCrystalComponent>& child : children) {
        if (!child) {
            Log::Warning("FOUND NULL OBJECT");
            continue;
        }
        Object& crystal = child->Owner();
        // Placed before it is woken, so that whatever runs on waking already finds it at the birth
        // place.
        crystal.SetPosition(birthPlace);
        crystal.SetActive(true);
        const float x = toTheRight ? Random::Float(1, 4) : Random::Float(-4, -1);
        // It keeps the weight that it was built with: only a crystal that a spawner brings in takes the level's.
        if (auto* changer = crystal.Get<CrystalVelocityChanger>())
            changer->SetVelocity(TypeVelocityChanger::CREATE_CHILDREN, Vec2(x, Random::Float(2, 4)));
        // Changes only after a child was released, so an empty entry does not put two neighbours
        // on the same side.
        toTheRight = !toTheRight;
    }
}

// The ship's damage is read as the part is built: 10 gives 30, and a later change of it does not
// reach this crystal.
ExplosiveComponent::ExplosiveComponent() : ExplosiveComponent(2, 3 * ShipProperties::Damage()) {}

void ExplosiveComponent::OnCreate() { SetSize(kFullBlastRange); }

void ExplosiveComponent::OnStart() { SetupGalo(GaloColor::PURPLE); }

void ExplosiveComponent::OnDeath() {
    const Vec3 centre = Owner().Position();
    // The event and the visible blast take the same centre and `_range`; change one alone and the
    // picture no longer matches the reach.
    EventManager::EmitEvent(GameEventType::EXPLOSIVE_CRYSTAL, DataExplosive{centre, _range, _setDamage});
    Instantiate(Template::Require(prefExplosivePurple), centre).SetScale(_range);
}

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
