/*
 * Fires each kind of gun at targets and checks the damage dealt, the reuse of projectiles and
 * their flight in slowed or stopped time. Arm swaps the ship's gun for a silent one, Volley lets
 * it shoot for one frame, and FireOnce also waits for the hits, which the target records in order.
 * InFlight looks at active objects only, so a projectile that has gone back to be used again is
 * not counted.
 */
#include "battle_fixture.h"
#include "framework/ui/game_scene_event_type.h"
#include "game/battle/projectiles/bomb.h"
#include "game/battle/projectiles/bullet.h"
#include "game/battle/projectiles/rail.h"
#include "game/battle/projectiles/rocket.h"
#include "game/battle/projectiles/tesla.h"
#include "game/battle/ship/player.h"
#include "game/data/ship_properties.h"

#include <set>

namespace {

using namespace Shardvane;
using namespace testing;
using Testing::Target;

class Guns : public Testing::BattleTest {
protected:
    /// The ship's own gun is replaced by one of that kind, which is silent until it is told to fire. What the old one
    /// had fired is gone.
    BaseGun& Arm(TypeGun type) {
        Player& ship = *Player::Instance();
        // The old gun stops before it is replaced, and its bullets are disposed of afterwards, so
        // that none of them can reach a target and be counted as the new gun's hit.
        ship.StopFire();
        ship.CreateGun(type);
        BaseGameObject::Objects().Active().ForEach<BaseBullet>(&BaseBullet::Dispose);
        return *ship.Gun;
    }

    /// And a frame for it to go.
    void Remove(const Target& target) {
        target.Owner().Destroy();
        game->RunFrames();
    }

    /// One volley, which leaves at the end of the frame.
    void Volley(BaseGun& gun) {
        // Shooting is on for just one frame, which is too short for a second volley.
        gun.ToggleShooting(true);
        game->RunFrames();
        gun.ToggleShooting(false);
    }

    /// One volley, and the time that its projectiles need to arrive.
    void FireOnce(BaseGun& gun) {
        Volley(gun);
        // Ninety frames are a second and a half.
        game->RunFrames(90);
    }

    /// Those of that kind that are in flight.
    template <class Projectile>
    static std::vector<Projectile*> InFlight() {
        std::vector<Projectile*> flying;
        BaseGameObject::Objects().Active().ForEach<Projectile>([&](Projectile& shot) { flying.push_back(&shot); });
        return flying;
    }
};

struct GunRule {
    TypeGun gun;
    /// What one projectile deals with the weapon's damage at level 3 and the ship's own gun at two lines.
    int damage;
};

class EachGun : public Guns, public WithParamInterface<GunRule> {};

TEST_P(EachGun, DamagesWhatItHitsByItsOwnRule) {
    StartBattle();
    SupportProperties::Of(GetParam().gun).Damage = 3;
    ShipProperties::Line() = 2;
    BaseGun& gun = Arm(GetParam().gun);
    const Target& target = Target::Place({0, 0.5f}, 0.6f);

    FireOnce(gun);
    // Each holds for an empty list as well, so the list must also be shown not to be empty.
    // Otherwise a gun that misses would pass.
    EXPECT_THAT(target.hits, AllOf(Not(IsEmpty()), Each(GetParam().damage)));
}

TEST_P(EachGun, DamagesARealCrystalByItsOwnRule) {
    StartBattle();
    SupportProperties::Of(GetParam().gun).Damage = 3;
    ShipProperties::Line() = 2;
    BaseGun& gun = Arm(GetParam().gun);
    const Testing::CrystalHits& crystal = Testing::PlaceCrystal({0, 0.5f});

    FireOnce(gun);
    EXPECT_THAT(crystal.hits, AllOf(Not(IsEmpty()), Each(GetParam().damage)));
    if (GetParam().gun == TypeGun::MORTIRA) {
        EXPECT_THAT(crystal.hits, SizeIs(1)) << "the shell touched it, and blasted it once";
    }
}

// The weapon's damage is 3 here. A bolt deals twice that, a shell three times and a rocket five
// times. A rail deals 5 * 3 for every line, 30 with two. Each case is named after its gun.
INSTANTIATE_TEST_SUITE_P(Guns, EachGun,
                         Values(GunRule{TypeGun::PRIMARY, 3}, GunRule{TypeGun::BULLET, 3}, GunRule{TypeGun::TESLA_G, 3},
                                GunRule{TypeGun::TESLA_O, 3}, GunRule{TypeGun::TESLA, 6}, GunRule{TypeGun::ROCKET, 15},
                                GunRule{TypeGun::MORTIRA, 9}, GunRule{TypeGun::RAIL, 30}),
                         [](const TestParamInfo<GunRule>& rule) { return std::string(NameOf(rule.param.gun)); });

TEST_F(Guns, PooledRailsAndBoltsDealThePresentDamageAtEveryShot) {
    StartBattle();
    for (const auto& [type, damageBefore, damageAfter] :
         {std::tuple{TypeGun::RAIL, 5, 30}, std::tuple{TypeGun::TESLA, 2, 8}}) {
        ShipProperties::Line() = 1;
        SupportProperties::Of(type).Damage = 1;
        BaseGun& gun = Arm(type);
        Target& target = Target::Place({0, 0.5f});
        FireOnce(gun);

        // The damage changes without arming the gun again, so the second shot has to read the
        // present values. For the rail 5 * 1 * 1 becomes 5 * 3 * 2, and for the bolt 2 * 1 becomes
        // 2 * 4.
        ShipProperties::Line() = 2;
        SupportProperties::Of(type).Damage = type == TypeGun::RAIL ? 3 : 4;
        FireOnce(gun);
        EXPECT_THAT(target.hits, ElementsAre(damageBefore, damageAfter)) << NameOf(type);
        Remove(target);
    }
}

TEST_F(Guns, ABoltsFanCarriesTheBoltsDamage) {
    StartBattle();
    SupportProperties::Of(TypeGun::TESLA).Damage = 7;
    BaseGun& gun = Arm(TypeGun::TESLA);
    Target::Place({0, 0.5f});
    Volley(gun);
    // The bolt bursts into six bullets when it hits. They are caught in flight as soon as all six
    // exist, and each carries 2 * 7 = 14, the same as the bolt.
    ASSERT_TRUE(RunUntil([] { return InFlight<Bullet>().size() == 6; }, 2));
    for (const Bullet* bullet : InFlight<Bullet>()) EXPECT_EQ(bullet->Damage, 14);
}

TEST_F(Guns, AShellHurtsWhatItTouchesOnceLikeTheRestOfItsBlastEachTimeItIsReused) {
    StartBattle();
    SupportProperties::Of(TypeGun::MORTIRA).Damage = 2;
    BaseGun& gun = Arm(TypeGun::MORTIRA);
    // Shells are told apart by address, so one that is used again is entered only once.
    std::set<const Bomb*> shells;
    for (int round = 1; round <= 3; ++round) {
        const Target& touched = Target::Place({0, 0.5f});
        // Off to the side, where the blast reaches but the shell itself does not. Both targets
        // take 3 * 2 = 6 once, so touching the shell adds nothing to its blast.
        const Target& nearby = Target::Place({1.2f, 0.9f}, 0.3f);
        Volley(gun);
        // Noted right after the volley, while the shell is still in the air.
        for (const Bomb* shell : InFlight<Bomb>()) shells.insert(shell);
        game->RunFrames(90);

        EXPECT_THAT(touched.hits, ElementsAre(6)) << "round " << round;
        EXPECT_THAT(nearby.hits, ElementsAre(6)) << "round " << round;
        EXPECT_THAT(InFlight<Bomb>(), IsEmpty());
        nearby.Owner().Destroy();
        Remove(touched);
    }
    EXPECT_EQ(shells.size(), 1) << "one shell, used again";
}

TEST_F(Guns, SlowedTimeThrowsAShellJustAsHighButNearlyStraightUp) {
    StartBattle();
    BaseGun& gun = Arm(TypeGun::MORTIRA);
    // Time slows down once the finger is lifted, so the touch is there only to be ended.
    game->Touch({0.5f, 0.8f});
    game->RunFrames(5);
    game->Lift();
    ASSERT_TRUE(RunUntil([] { return Time::Scale() <= 0.05f; }, 2));
    Volley(gun);
    ASSERT_THAT(InFlight<Bomb>(), SizeIs(1));
    ASSERT_LT(Time::StepLength(), Time::kDefaultStepLength / 2) << "still slowed when it fired";

    const Vec2 thrown = InFlight<Bomb>().front()->rb2D->Velocity();
    // The upward speed is bound by the default step: at 0.02 s it lies between 8 and 12. The
    // sideways speed is bound by the present, shortened step, so it shrinks as time slows.
    EXPECT_THAT(thrown.y, AllOf(Ge(400 * Time::kDefaultStepLength), Le(600 * Time::kDefaultStepLength)));
    EXPECT_LE(std::abs(thrown.x), 32 * Time::StepLength() + 1e-5f);
}

TEST_F(Guns, RocketsAreUsedAgainAndHomeAfreshEachTime) {
    StartBattle();
    BaseGun& gun = Arm(TypeGun::ROCKET);
    std::set<const Rocket*> rockets;
    // Counted before the first rocket exists. Three volleys may add one object, not three.
    const std::size_t objects = BaseGameObject::Objects().Count();
    // The targets change sides, so a rocket that kept its last target or heading would miss.
    for (const float x : {-1.5f, 1.5f, -1.0f}) {
        const Target& target = Target::Place({x, 1});
        Volley(gun);
        for (const Rocket* rocket : InFlight<Rocket>()) rockets.insert(rocket);
        game->RunFrames(90);
        EXPECT_THAT(target.hits, ElementsAre(5)) << "the target at " << x;
        Remove(target);
    }
    EXPECT_EQ(rockets.size(), 1);
    EXPECT_EQ(BaseGameObject::Objects().Count(), objects + 1);
}

TEST_F(Guns, AShellHoldsStillDuringAPauseAndFliesOnAfterIt) {
    StartBattle();
    BaseGun& gun = Arm(TypeGun::MORTIRA);
    gun.ToggleShooting(true);
    game->RunFrames(10);
    gun.ToggleShooting(false);
    // The gun shot for ten frames and threw one shell, which is the one followed from here on.
    ASSERT_THAT(InFlight<Bomb>(), SizeIs(1));
    const Bomb& shell = *InFlight<Bomb>().front();

    EventManager::EmitEvent(GameSceneEventType::BATTLE_STOP);
    const Vec3 paused = shell.Owner().Position();
    game->RunFrames(60);
    EXPECT_EQ(shell.Owner().Position(), paused);

    EventManager::EmitEvent(GameSceneEventType::BATTLE_CONTINUE);
    // The gun is silenced again after the battle goes on, so that no further shell is thrown.
    Player::Instance()->Gun->ToggleShooting(false);
    game->RunFrames(5);
    EXPECT_GT(shell.Owner().Position().y, paused.y) << "on its way up still";
}

} // namespace
