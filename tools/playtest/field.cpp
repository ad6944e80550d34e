/*
 * Takes a snapshot of the battle as plain values, which the autopilot can reason about without
 * touching game objects. Field::Read fills in the totals, the ship and the arena first, then
 * appends crystals, coins and bonuses to one list of things, each passed through Describe. Apart
 * from a cache of class names nothing is kept between calls, so every read reflects the game at
 * that moment.
 */
#include "playtest/field.h"

#include "engine/core/enum_names.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "framework/data/cloud.h"
#include "game/battle/arena/arena.h"
#include "game/battle/field/coin.h"
#include "game/battle/projectiles/base_bullet.h"
#include "game/battle/ship/player.h"
#include "game/bosses/base_boss_behaviour.h"
#include "game/bosses/boss_has_hit_component.h"
#include "game/bosses/stones/stone_boss.h"
#include "game/crystals/base_crystal_component.h"
#include "game/crystals/hits/has_hit_component.h"
#include "game/data/battle_properties.h"
#include "game/data/game_properties.h"

#include <cxxabi.h>

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Playtest {

using namespace Shardvane;

namespace {

/// The class's own name, as the game's code spells it.
const std::string& ClassName(const Component& component) {
    // Each class is demangled once. References to the map's values survive later insertions, so
    // the returned name stays valid.
    static std::unordered_map<std::type_index, std::string> names;
    const std::type_info& type = typeid(component);
    auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        int status = 0;
        // The demangler allocates its result with malloc, hence std::free as the deleter. On
        // failure the result is null, and the raw type name is used instead.
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
        const std::string_view name = status == 0 ? full.get() : type.name();
        // Keeps what follows the last "::", so Shardvane::Player becomes Player; a name without
        // one is kept whole.
        entry->second = name.substr(name.rfind("::") == std::string_view::npos ? 0 : name.rfind("::") + 2);
    }
    return entry->second;
}

/// Half the larger side of the bounds of its first collider.
float RadiusOf(const Object& object) {
    // Bounds of 1.2 by 0.8 give a radius of 0.6. Without a collider the radius is 0.
    const Collider* collider = object.GetInChildren<Collider>();
    if (!collider) return 0;
    const Vec2 size = collider->Bounds().Size();
    return std::max(size.x, size.y) / 2;
}

Thing Describe(const BaseGameObject& member, ThingKind kind) {
    const Object& object = member.Owner();
    Thing thing{.kind = kind,
                .id = object.InstanceId(),
                .className = ClassName(member),
                .position = object.Point(),
                .radius = RadiusOf(object)};
    // Without a simulated body, velocity and gravity are left unset; Autopilot::Watch then works
    // out the speed from successive positions.
    if (const RigidBody* body = object.Get<RigidBody>(); body && body->Simulated()) {
        thing.velocity = body->Velocity();
        // The sign is turned so that a downward pull is positive, as Predict subtracts it from the
        // upward speed: a world gravity of -10 with a scale of 0.5 gives 5. Bodies that are not
        // dynamic are not pulled by gravity.
        if (body->Type() == BodyType::Dynamic) thing.gravity = -Physics::Gravity().y * body->GravityScale();
    }
    // Hit points come from whichever component the object has; if it has several, the later
    // assignment wins.
    if (const HasHitComponent* hits = object.Get<HasHitComponent>()) thing.hp = hits->HP();
    if (const auto* stone = object.Get<Boss::StoneBoss>()) thing.hp = stone->HP();
    // A boss has hit points from the moment that shots can hurt it.
    if (const auto* boss = object.Get<Bosses::BaseBossBehaviour>();
        boss && object.Get<Boss::Components::BossHasHitComponent>()) {
        thing.hp = boss->Blackboard().Get<int>(Bosses::BaseBossBehaviour::HP);
    }
    return thing;
}

// Satellites and bosses report the same component type, so only the collection they came from
// tells them apart. A member of any other type gives none and is left out.
std::optional<ThingKind> KindOf(const BaseGameObject& member, bool isChild) {
    const auto* main = dynamic_cast<const IComponentable*>(&member);
    if (!main) return std::nullopt;
    switch (main->NameComponent()) {
    case CrystalComponentType::CRYSTAL_MAIN: return ThingKind::crystal;
    case CrystalComponentType::BOSS_STONE: return ThingKind::stone;
    case CrystalComponentType::BOSS_CRYSTAL: return isChild ? ThingKind::boss_satellite : ThingKind::boss;
    default: return std::nullopt;
    }
}

// An object without a hit component counts as dead only once it is doomed.
bool IsDead(const Object& object) {
    const HasHitComponent* hits = object.Get<HasHitComponent>();
    return object.IsDoomed() || (hits && hits->IsDead());
}

/// The living crystals, stones and bosses.
void ReadCrystals(Field& field) {
    for (const CrystalsCollection* collection :
         {&BattleProperties::CrystalsPrimary(), &BattleProperties::CrystalsChildren()}) {
        // The collection is recognised by its address, not by its contents.
        const bool isChild = collection == &BattleProperties::CrystalsChildren();
        collection->ForEach([&](const BaseGameObject& main) {
            const Object& object = main.Owner();
            const std::optional<ThingKind> kind = KindOf(main, isChild);
            if (!kind || IsDead(object)) return;
            if (object.IsActive()) field.things.push_back(Describe(main, *kind));
        });
    }
}

// Member selects the class that ForEach hands over. Coins and bonuses are not checked for hit
// points, only for being active and not doomed.
template <class Member>
void ReadLoose(const BaseGameObjectCollection& collection, ThingKind kind, Field& field) {
    collection.ForEach<Member>([&](const Member& member) {
        if (member.Owner().IsActive() && !member.Owner().IsDoomed()) field.things.push_back(Describe(member, kind));
    });
}

std::optional<Ship> ReadShip() {
    const Handle<Player> player = Player::Instance();
    // The order matters: the handle is tested before it is followed, and HasBody before Body is
    // asked for.
    if (!player || !player->Owner().IsActive() || !player->HasBody() || player->Body().died) return std::nullopt;
    const Object* hitArea = player->Owner().Find("HitArea");
    return Ship{.position = player->Owner().Point(),
                .radius = hitArea ? RadiusOf(*hitArea) : 0,
                .speed = BattleProperties::PlayerSpeedX() / Time::StepLength()};
}

Rect BoundsOf(const Component& bound) { return bound.Owner().Require<Collider>().Bounds(); }

std::optional<Arena> ReadArena() {
    // All four bounds must exist, since a partial arena could not be used for prediction; with
    // none, Autopilot::Aim does not steer.
    if (!Floor::Instance() || !WallLeft::Instance() || !WallRight::Instance() || !Top::Instance()) return std::nullopt;
    // Takes the faces that look into the field: the left wall's right edge, the right wall's left
    // edge, the floor's upper edge and the top's lower edge.
    return Arena{.left = BoundsOf(*WallLeft::Instance()).max.x,
                 .right = BoundsOf(*WallRight::Instance()).min.x,
                 .floor = BoundsOf(*Floor::Instance()).max.y,
                 .top = BoundsOf(*Top::Instance()).min.y};
}

} // namespace

// While no persisted variables exist the result is an empty field, without ship or arena, which
// the autopilot treats as nothing to steer.
Field Field::Read() {
    // Asking for a properties set any earlier would make it before its turn.
    if (Cloud::Variables().empty()) return {};
    Field field{
        .status = std::string(NameOf(BattleProperties::Status())),
        .coins = GameProperties::Instance().Coins(),
        .earned = BattleProperties::EarnedCoins(),
        .leftHp = BattleProperties::LeftHP(),
        .totalHp = BattleProperties::TotalHP(),
        .ship = ReadShip(),
        .arena = ReadArena(),
        .bounce = BattleProperties::FloorImpulse(),
        .frameSeconds = Time::Delta(),
    };
    field.waitingHp = HasHitComponent::WaitingHP();
    ReadCrystals(field);
    ReadLoose<Coin>(BattleProperties::Coins(), ThingKind::coin, field);
    ReadLoose<BaseGameObject>(BattleProperties::Bonuses(), ThingKind::bonus, field);
    // Projectiles are only counted; they never enter the list of things, so the autopilot does not
    // mistake them for enemies.
    BaseGameObject::Objects().ForEach<BaseBullet>([&](const BaseBullet& projectile) {
        if (projectile.Owner().IsActive()) ++field.projectiles;
    });
    return field;
}

} // namespace Playtest
