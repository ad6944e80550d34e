/*
 * Plays short battles and checks the rules that crystals keep in them: hit points, blasts,
 * bounces, spawning, drops, bursts and the parts they are made of. Every test starts a battle
 * through the fixture, then either puts a single crystal on the field with Place, or makes one
 * from a level recipe with Build and releases it with Spawn. Frames, events or direct calls to Die
 * and SetDamage then move things on, and the results are read from the crystal's own parts and
 * from the counters in BattleProperties. Those counters are shared by all crystals of a battle, so
 * an extra crystal changes what they show. Whatever a death is compared with, such as a position
 * or a child list, is taken before the death.
 */
#include "crystals_fixture.h"

#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "framework/data/with_properties.h"
#include "game/battle/arena/arena.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/drops/bonus_in_game_component.h"
#include "game/battle/bonuses/effects/field_effects.h"
#include "game/crystals/behaviours/breeders.h"
#include "game/crystals/drops/bonus_carriers.h"
#include "game/crystals/drops/death_work.h"
#include "game/crystals/hits/hit_point_components.h"
#include "game/crystals/levels/crystal_manager_v3.h"
#include "game/crystals/motion/crystal_velocity_changer.h"
#include "game/crystals/motion/spawners.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"
#include "game/data/ship_properties.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

using namespace Shardvane;
using namespace Shardvane::Scenes::GameScene;
using namespace Shardvane::Scenes::GameScene::Crystals;
using Testing::CrystalsTest;
using V3::CrystalManagerV3;
namespace Parts = Shardvane::Scenes::GameScene::Crystals::Components;

using CrystalRules = CrystalsTest;

// The cast turns the signed difference type of the algorithm into int, so that results compare
// directly with the literals in the tests.
int Count(const std::vector<std::string>& events, std::string_view name) {
    return static_cast<int>(std::ranges::count(events, name));
}

TEST_F(CrystalRules, HitsTakeWhatTheCrystalHasAndItsDeathIsAnnouncedOnce) {
    StartBattle();
    CrystalChild& crystal = Place({0, 2});
    HasHitComponent& hit = HitOf(crystal);
    game->RunFrames();
    // The result is dropped on purpose: what was recorded during set-up must not be counted among
    // the events of the hits below.
    game->TakeJournal();

    // Place gives 10 hit points unless told otherwise, so a hit of 3 leaves 7, both on the crystal
    // and in the battle's total.
    hit.SetDamage(3);
    EXPECT_EQ(hit.HP(), 7);
    EXPECT_EQ(BattleProperties::LeftHP(), 7);
    EXPECT_EQ(Count(game->TakeJournal().events, GameEventType::REDRAW_SLIDER_PROGRESS), 1);

    const int killed = BattleProperties::CrystalsKilledOnLevel();
    // Only 7 points are left, so the hit of 50 may take no more than 7 from the total, giving 0
    // and not -43. The further hit of 5 lands on a dead crystal and must change nothing: one
    // shake, one event under the crystal's ID and one kill cover both calls.
    hit.SetDamage(50);
    hit.SetDamage(5);
    const std::vector<std::string> events = game->TakeJournal().events;
    EXPECT_EQ(BattleProperties::LeftHP(), 0) << "the overkill is not counted";
    EXPECT_EQ(hit.HP(), 7) << "it shows what it had";
    EXPECT_EQ(Count(events, "CAMERA_SHAKE"), 1);
    EXPECT_EQ(Count(events, crystal.ID()), 1);
    EXPECT_EQ(BattleProperties::CrystalsKilledOnLevel(), killed + 1);
}

TEST_F(CrystalRules, OneHitForAllLeavesEveryCrystalOneHitPoint) {
    StartBattle();
    // The two start on either side of the rule: 20 has to fall to 1, while 1 has to stay as it is
    // and not be taken as a killing hit.
    HasHitComponent& strong = HitOf(Place({-1, 2}, 20));
    HasHitComponent& weak = HitOf(Place({1, 2}, 1));
    EventManager::EmitEvent(GameEventType::SET_ONE_HIT_ALL_STONE);
    EXPECT_EQ(strong.HP(), 1);
    EXPECT_EQ(weak.HP(), 1);
    EXPECT_FALSE(weak.IsDead());
    EXPECT_TRUE(CountIsTrue());
}

TEST_F(CrystalRules, ABlastHurtsWhatIsStrictlyWithinItsRange) {
    StartBattle();
    HasHitComponent& near = HitOf(Place({-1.9f, 0}));
    HasHitComponent& far = HitOf(Place({2.0f, 0}));
    // The blast is centred at x = -2 with a range of 4 and a damage of 3. The near crystal is 0.1
    // away and drops from 10 to 7. The far one is exactly 4 away, which floats hold without
    // rounding, so the comparison has to be strict for it to keep its 10.
    EventManager::EmitEvent(GameEventType::EXPLOSIVE_CRYSTAL, Parts::DataExplosive{Engine::Vec3(-2, 0, 0), 4, 3});
    EXPECT_EQ(near.HP(), 7);
    EXPECT_EQ(far.HP(), 10) << "exactly at the range's edge";
}

TEST_F(CrystalRules, ADyingCrystalReleasesItsChildrenRightThenLeftFromWhereItWas) {
    StartBattle();
    BaseCrystal& root = Build(CrystalManagerV3::ConfigCrystal_FirstLevel);
    // Copies the list of handles, so the children can still be reached after the root and its
    // CreateChildren part have died.
    const std::vector<Engine::Handle<BaseCrystalComponent>> children = root.Owner().Require<CreateChildren>().children;
    Spawn(root, 1);
    game->RunFrames(30);
    const Engine::Vec2 place = root.Owner().Point();
    HitOf(root).Die();

    ASSERT_EQ(children.size(), 2U);
    const auto velocityOf = [](const Engine::Handle<BaseCrystalComponent>& child) {
        return child->Owner().Require<CrystalVelocityChanger>().Velocity();
    };
    // The order of the list decides the side: the first child goes right and the second left.
    // Speeds are checked as ranges, at least 1 sideways and between 2 and 4 upwards.
    EXPECT_GE(velocityOf(children[0]).x, 1);
    EXPECT_LE(velocityOf(children[1]).x, -1);
    for (const auto& child : children) {
        EXPECT_TRUE(child->Owner().IsActive());
        // The children must start from the root's last position, not from where they were while
        // waiting inside it.
        EXPECT_NEAR(glm::distance(child->Owner().Point(), place), 0, 1e-4f);
        EXPECT_GE(velocityOf(child).y, 2);
        EXPECT_LE(velocityOf(child).y, 4);
    }
}

TEST_F(CrystalRules, WallsAndFloorsTurnCrystalsByTheirRules) {
    StartBattle(4);
    struct Case {
        float x;
        float expectedX;
    };
    // A wall impulse pushes back towards the middle, against the sign of x. At exactly 0 there is
    // no side to go by, and the push is to the right.
    for (const Case& rest : {Case{0.5f, -0.3f}, Case{-0.5f, 0.3f}, Case{0, 0.3f}}) {
        auto& changer = Place({rest.x, 0}).Owner().Require<CrystalVelocityChanger>();
        changer.SetVelocity(TypeVelocityChanger::WALL_IMPULSE);
        EXPECT_FLOAT_EQ(changer.Velocity().x, rest.expectedX) << "resting at " << rest.x;
    }

    // The two levels lie on either side of 5, where the floor's impulse goes from 7 to 8. The
    // level is written straight into the common properties, so the same battle serves for both.
    for (const int level : {4, 6}) {
        WithProperties::Common().Level = level;
        const float impulse = level < 5 ? 7 : 8;
        auto& changer = Place({0, 0}).Owner().Require<CrystalVelocityChanger>();
        // A bounce may differ from the impulse by up to 0.6, so one sample proves little. At level
        // 4 all twenty must fall between 6.4 and 7.6.
        for (int bounce = 0; bounce < 20; ++bounce) {
            changer.SetVelocity(TypeVelocityChanger::FLOOR);
            EXPECT_GE(changer.Velocity().y, impulse - 0.6f);
            EXPECT_LE(changer.Velocity().y, impulse + 0.6f);
        }
        changer.SetVelocity(TypeVelocityChanger::FLOOR_DOUBLE);
        EXPECT_EQ(changer.Velocity(), Engine::Vec2(0));
    }

    // The level is still 6 from the loop above, so the floor's impulse here is 8. The crystal
    // falls at 2 and must bounce at about 2, while the stored acceleration rises from 1 to at
    // least 7.4.
    auto& accelerating = Place({0, 0}).Owner().Require<CrystalVelocityChanger>();
    accelerating.SetVelocity(TypeVelocityChanger::ACCELERATION, {0, -2});
    accelerating.AccelerationVelocity = {1, 1};
    accelerating.SetVelocity(TypeVelocityChanger::FLOOR);
    EXPECT_GE(accelerating.Velocity().y, 2 - 0.6f) << "it reflects the speed it has";
    EXPECT_LE(accelerating.Velocity().y, 2 + 0.6f);
    EXPECT_GE(accelerating.AccelerationVelocity.y, 8 - 0.6f) << "and keeps the floor's for later";

    // A value with no rule behind it must be refused with an exception, not passed over in
    // silence.
    EXPECT_THROW(accelerating.SetVelocity(static_cast<TypeVelocityChanger>(9)), std::out_of_range);
}

TEST_F(CrystalRules, ACrystalFromAboveIsLaunchedStraightUpWithTheLevelsWeight) {
    for (const int level : {1, 6}) {
        // StartBattle is called twice in this test, so the first battle has to be cleared away
        // before the second begins.
        if (level == 6) Restart();
        StartBattle(level);
        BaseCrystal& root = Build(CrystalManagerV3::ConfigCrystal_Green_Teleport);
        Spawn(root, 0);
        const auto& changer = root.Owner().Require<CrystalVelocityChanger>();
        EXPECT_EQ(changer.Velocity().x, 0);
        EXPECT_GE(changer.Velocity().y, 0.75f);
        EXPECT_LE(changer.Velocity().y, 2.0f);
        // The weight changes with the level as the floor's impulse does: 0.3 at level 1 and 0.4 at
        // level 6.
        EXPECT_FLOAT_EQ(changer.GravityScale(), level < 5 ? 0.3f : 0.4f);
        EXPECT_NEAR(root.Owner().Point().y, Top::Instance()->Owner().Point().y, 1e-5f);
    }
}

TEST_F(CrystalRules, ACrystalPushedThroughAWallComesBackAtTheSpawnersPoint) {
    StartBattle();
    const float border = WallRight::Instance()->BorderX();
    // One crystal is just past the border and the other exactly on it. Only the first counts as
    // outside and is put at the spawner; the second may drift by no more than 0.05.
    CrystalChild& out = Place({border + 0.01f, 1});
    CrystalChild& edge = Place({border, 2});
    game->RunFrames(2);
    EXPECT_EQ(out.Owner().Point(), SpawnerManager::Instance()->Owner().Point());
    EXPECT_NEAR(edge.Owner().Point().x, border, 0.05f);
}

TEST_F(CrystalRules, RootsLeaveTheQueueInTheOrderTheyWereBuilt) {
    StartBattle();
    constexpr int kRoots = 3;
    std::vector<Engine::Object*> built;
    built.reserve(kRoots);
    for (int root = 0; root < kRoots; ++root) built.push_back(&Build(CrystalManagerV3::ConfigCrystal_Old).Owner());
    // Each call to Next hands out the following root, first in, first out. Once the queue is empty
    // it gives null, which callers have to expect.
    for (Engine::Object* root : built) EXPECT_EQ(BattleProperties::CrystalsPrimary().Next(), root);
    EXPECT_EQ(BattleProperties::CrystalsPrimary().Next(), nullptr);
}

TEST_F(CrystalRules, ACrystalHasOnePartOfEachKindAndHitPointsRoundedUp) {
    StartBattle();
    Engine::Object& object = BaseCrystalManager::CreateBigCrystal();
    auto& crystal = object.Add<CrystalChild>();
    // The fraction is rounded up once for both readers: 2.3 becomes 3 in the battle's total and in
    // the crystal's own starting points.
    crystal.AddDefaultComponents(2.3f);
    EXPECT_EQ(BattleProperties::TotalHP(), 3);
    EXPECT_EQ(object.Require<HasHitComponent>().StartHP(), 3);
    crystal.Add<Parts::HasRegenComponent>();
    // A second part of the same kind is an error and does not replace the first.
    EXPECT_THROW(crystal.Add<Parts::HasRegenComponent>(), std::invalid_argument);
    object.Destroy();
}

/// A special crystal, and what it leaves where it dies.
struct Carrier {
    // Ends up in the test's name, so it must be unique in the table and hold only letters and
    // digits, as GoogleTest requires.
    std::string_view name;
    const CrystalRecipe* recipe;
    TypeCrystalColors color;
    /// A falling item of that bonus.
    std::optional<TypeBonus> drops;
    /// The freeze sets in at once.
    bool freezes = false;
    /// Its own coin, and as many as it carries.
    int fewestCoins = 1;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Carrier. Without it a failing row would be printed as raw bytes.
void PrintTo(const Carrier& carrier, std::ostream* out) { *out << carrier.name; }

class EachCarrier : public CrystalsTest, public testing::WithParamInterface<Carrier> {};

TEST_P(EachCarrier, LeavesWhatItCarriesWhereItDies) {
    const Carrier& carrier = GetParam();
    StartBattle(6);
    Build(CrystalManagerV3::ConfigCrystal_Old); // which keeps the level from being won, and its bonuses with it
    BaseCrystal& crystal = Build(*carrier.recipe);
    Spawn(crystal, 1);
    game->RunFrames(30);
    EXPECT_EQ(crystal.GemColor(), carrier.color);
    const Engine::Vec2 place = crystal.Owner().Point();
    HitOf(crystal).Die();
    game->RunFrames();
    CloseBonusGuide();

    EXPECT_GE(BattleProperties::Coins().Count(), static_cast<std::size_t>(carrier.fewestCoins));
    // Checked for each row in both directions: a carrier that drops a freezing item must not set
    // off the freeze by its death alone.
    EXPECT_EQ(Bonuses::BonusesManager::IsActive<Bonuses::FreezingComponent>(), carrier.freezes);
    if (carrier.drops) {
        bool dropped = false;
        BattleProperties::Bonuses().ForEach<Bonuses::BaseBonusInGameComponent>([&](const auto& item) {
            // The item must be awake, of the right kind and within 0.5 of the place of death. The
            // margin leaves room for movement in the frames run since then.
            dropped = dropped || (item.Owner().IsActive() && item.Type() == *carrier.drops &&
                                  glm::distance(item.Owner().Point(), place) < 0.5f);
        });
        EXPECT_TRUE(dropped) << "no " << NameOf(*carrier.drops) << " where it died";
    }
}

using enum TypeCrystalColors;

// Fields left out of a row keep their defaults, and as they are given by position, the coins row
// has to spell out the empty drop and the false before its 3. The magnet's row expects a shield,
// like the shield's own.
INSTANTIATE_TEST_SUITE_P(
    Crystals, EachCarrier,
    testing::Values(Carrier{"FreezingBonus", &CrystalManagerV3::ConfigCrystal_HasFreezingBonus, BLUE,
                            TypeBonus::FREEZING},
                    Carrier{"ShieldBonus", &CrystalManagerV3::ConfigCrystal_HasShieldBonus, RED, TypeBonus::SHIELD},
                    Carrier{"Magnet", &CrystalManagerV3::ConfigCrystal_HasMagnet, RED, TypeBonus::SHIELD},
                    Carrier{"FreezesOnDeath", &CrystalManagerV3::ConfigCrystal_OnlyFreezing, BLUE, std::nullopt, true},
                    Carrier{"Coins", &CrystalManagerV3::ConfigCrystal_Coins, YELLOW, std::nullopt, false, 3}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CrystalRules, AnExplosiveBuiltForTheLevelBlastsFourWideAndOneMadeAwakeTwo) {
    StartBattle();
    const auto explosive = [](CrystalChild& crystal) { crystal.Add<Parts::ExplosiveComponent>(); };
    // The part is added through Place's third argument, while the crystal is still asleep, and
    // that gives the range of 4. The other one gets it after Place has returned, when it is
    // already awake, and reaches only 2. The rows are 5.5 apart in height, so neither blast
    // touches the other's neighbours.
    CrystalChild& built = Place({-2, 3.5f}, 10, explosive); // as the level's are
    CrystalChild& awake = Place({-2, -2});
    explosive(awake); // as a breeder's offspring
    HasHitComponent& nearBuilt = HitOf(Place({1, 3.5f}));
    HasHitComponent& nearAwake = HitOf(Place({-0.5f, -2}));
    HasHitComponent& beyondAwake = HitOf(Place({1, -2}));
    game->RunFrames();
    const int blast = 3 * ShipProperties::Damage();
    // With a damage of 0 the checks below would pass without any blast at all. They also need the
    // blast to stay under 10, since a killing hit leaves HP() as it was.
    ASSERT_GT(blast, 0);

    HitOf(built).Die();
    HitOf(awake).Die();
    EXPECT_EQ(nearBuilt.HP(), 10 - blast) << "three away from the first";
    EXPECT_EQ(nearAwake.HP(), 10 - blast) << "one and a half away from the second";
    EXPECT_EQ(beyondAwake.HP(), 10) << "three away from the second";
    EXPECT_TRUE(CountIsTrue());
}

/// The bursts of that template, by the last part of its path, that are on the field now.
int BurstsOf(std::string_view path) {
    // Only root objects are searched and the whole name must match. Doomed ones may still be
    // listed, so they are left out of the count.
    return static_cast<int>(std::ranges::count_if(Engine::World::Get().Roots(), [&](const Engine::Object* root) {
        return root->name == path && !root->IsDoomed();
    }));
}

TEST_F(CrystalRules, EveryGemBurstsRedAndOnlyAFallingOneTurnsYellowForItsCoins) {
    StartBattle();
    // Chooses the class of the main component: CrystalChild, CrystalRoot or, for a satellite,
    // plain CrystalBase on a small crystal. With coins the first two turn yellow and the satellite
    // keeps its colour.
    enum class Main { Child, Root, Satellite };
    struct Case {
        std::string_view name;
        Main main;
        TypeCrystalColors gem;
        bool coins;
        TypeCrystalColors shown;
    };
    const Case cases[]{
        {"a green one", Main::Child, GREEN, false, GREEN},
        {"a blue one", Main::Child, BLUE, false, BLUE},
        {"a blue one full of coins", Main::Child, BLUE, true, YELLOW},
        {"a root full of coins", Main::Root, RED, true, YELLOW},
        {"a blue satellite full of coins", Main::Satellite, BLUE, true, BLUE},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Engine::Object& object = row.main == Main::Satellite ? BaseCrystalManager::CreateSmallCrystal()
                                                             : BaseCrystalManager::CreateBigCrystal();
        // The casts give all branches one type; references to unrelated derived classes could not
        // share a conditional expression.
        BaseCrystal& crystal = row.main == Main::Root    ? static_cast<BaseCrystal&>(object.Add<CrystalRoot>())
                               : row.main == Main::Child ? static_cast<BaseCrystal&>(object.Add<CrystalChild>())
                                                         : static_cast<BaseCrystal&>(object.Add<CrystalBase>());
        crystal.SetSprite(row.gem).AddLifecycle(1);
        if (row.coins) crystal.Add<Parts::HasManyCoinsComponent>(0);
        // The crystal is put together by hand, so its single hit point is added to the battle's
        // total here. Otherwise its death would upset the count checked at the end.
        BattleProperties::LeftHP() += 1;
        object.MoveTo({0, 2});
        object.SetActive(true);
        game->RunFrames();
        EXPECT_EQ(crystal.GemColor(), row.shown);

        // Bursts of earlier rows may still be on the field, so the new one is measured as a
        // difference. Green and blue bursts must stay at 0 throughout.
        const int red = BurstsOf("ExplRed");
        HitOf(crystal).Die();
        EXPECT_EQ(BurstsOf("ExplRed"), red + 1);
        EXPECT_EQ(BurstsOf("ExplGreen") + BurstsOf("ExplBlue"), 0);
        game->RunFrames();
    }
    EXPECT_TRUE(CountIsTrue());
}

TEST_F(CrystalRules, OnlyThePartsWithoutAnEnableStepOfTheirOwnJoinTheBattlesObjects) {
    StartBattle();
    using enum CrystalComponentType;
    Engine::Object& centre = Engine::Object::Create("Centre");
    CrystalChild& crystal = Place({0, 2}, 10, [](CrystalChild& asleep) {
        asleep.Add<Parts::ExplosiveComponent>()
            .Add<Parts::HasManyCoinsComponent>(1)
            .Add<Parts::HasFreezingBonus>()
            .Add<Parts::HasFreezingBonusOnDestroy>()
            .Add<Parts::HasShieldBonus>(Engine::Vec3(0.8f))
            .Add<Parts::HasRegenComponent>()
            .Add<Parts::CannibalComponent>()
            .Add<Parts::LoosingSizeComponent>()
            .Add(Parts::IComponentable::Children{});
    });
    // Added once the crystal is awake, unlike the parts above, so both ways of adding are covered
    // by the table below.
    crystal.Add<Parts::RotationComponent>(30.0f, centre);
    game->RunFrames();

    // Whether each of its parts is among the battle's objects, which the pause, the resume and the clearing reach.
    const std::map<CrystalComponentType, bool> joins{
        {HAS_HIT, false},          {HAS_COIN, false},          {EXPLODE_DEAD, false},
        {HAS_BONUS, false},        {CREATE_CHILDREN, false},   {EXPLOSIVE, false},
        {HAS_MANY_COINS, false},   {FREEZING, false},          {HAS_FREEZING_BONUS, false},
        {HAS_SHIELD_BONUS, false}, {ROTATION, false},          {HAS_REGEN, true},
        {CANNIBAL, true},          {LOOSING_SIZE, true},       {TESLA_O_BEHAVIOUR, true},
        {TESLA_G_BEHAVIOUR, true}, {FREEZING_BEHAVIOUR, true}, {SLOW_MOTION_BEHAVIOUR, true},
    };
    // Holds plain addresses, so that a part is looked up by identity and not by its kind.
    std::set<const BaseGameObject*> objects;
    for (const auto& member : BaseGameObject::Objects()) objects.insert(member.Get());
    // Equal sizes, together with at() throwing for an unknown kind, make the table exact, so a new
    // default part needs a row of its own. Ten of the eighteen kinds are added above; the other
    // eight come with Place.
    ASSERT_EQ(crystal.Components().size(), joins.size());
    for (const auto& [kind, part] : crystal.Components()) {
        SCOPED_TRACE(NameOf(kind));
        // Stops the test before an empty handle is dereferenced in the checks that follow.
        ASSERT_TRUE(part);
        EXPECT_EQ(objects.contains(part.Get()), joins.at(kind));
        // A part that does not join the battle's objects also reports itself inactive, even though
        // its crystal is awake, so IsActive on a part does not tell whether the crystal has it.
        EXPECT_EQ(part->IsActive(), joins.at(kind));
    }
    EXPECT_TRUE(crystal.IsActive()) << "the crystal itself is in its own";
}

} // namespace
