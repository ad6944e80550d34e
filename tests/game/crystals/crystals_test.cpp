/*
 * Checks how crystals come in, take damage, release their children and add up to the level's hit
 * points, first with single trees and then with whole levels from three generators. Tests that
 * bring in a tree of their own call StartBattle, Build and Spawn in that order, run some frames,
 * and then look at hit points or at the living. The parameterised tests reach the generators
 * through a table of function pointers, which hides the manager and the counters behind each.
 * BuildLevel reduces a level to plain values, so that two builds can be compared after the first
 * is gone.
 */
#include "crystals_fixture.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/data/with_properties.h"
#include "framework/ui/game_scene_event_type.h"
#include "game/battle/flow/canvas_script.h"
#include "game/crystals/drops/death_work.h"
#include "game/crystals/hits/hit_point_components.h"
#include "game/crystals/levels/crystal_manager_v1.h"
#include "game/crystals/levels/crystal_manager_v2.h"
#include "game/crystals/levels/crystal_manager_v3.h"
#include "game/crystals/levels/level.h"
#include "game/crystals/motion/crystal_velocity_changer.h"
#include "game/data/battle_properties.h"
#include "game/data/ship_properties.h"
#include "game/data/support_properties.h"

#include <set>

namespace {

using namespace Shardvane;
using namespace Shardvane::Scenes::GameScene::Crystals;
using Testing::CrystalsTest;
using V3::CrystalManagerV3;

constexpr int kTop = 0;
constexpr int kLeft = 1;
constexpr int kRight = 2;

// A crystal is open to shots while its circle collider is a trigger; one from above has this
// switched on only on its way down.
bool IsHittable(const BaseCrystal& crystal) { return crystal.Owner().Require<Engine::CircleCollider>().IsTrigger(); }

/// A crystal is gone from the end of the frame in which it died.
bool IsDead(const Engine::Handle<BaseCrystal>& crystal) {
    // The handle is tested first, because a destroyed crystal has no owner left to ask.
    return !crystal || crystal->Owner().Require<HasHitComponent>().IsDead();
}

TEST_F(CrystalsTest, CrystalsFromTheSidesAndReleasedOnesCanBeShotAtOnce) {
    StartBattle();
    for (const int way : {kLeft, kRight}) {
        // Held by a handle, since the root is killed below and a reference to it would dangle when
        // IsDead looks at it.
        const Engine::Handle<BaseCrystal> root = Build(CrystalManagerV3::ConfigCrystal_FirstLevel);
        Spawn(*root, way);
        game->RunFrames(2);
        ASSERT_TRUE(IsHittable(*root));
        // One shot of 1 is enough, for the crystals of this tree have a single hit point: the root
        // dies of it, then its two children, and two grandchildren remain.
        Shoot(*root, 1);
        game->RunFrames(2);
        EXPECT_TRUE(IsDead(root)) << "from way " << way;

        const auto children = Living();
        ASSERT_EQ(children.size(), 2U);
        for (const auto& child : children) {
            EXPECT_TRUE(IsHittable(*child));
            Shoot(*child, 1);
        }
        game->RunFrames(2);
        EXPECT_EQ(Living().size(), 2U) << "the grandchildren are out, and their parents dead";
        // The grandchildren are killed directly, so that the second way starts on an empty field
        // and its counts of two hold again.
        for (const auto& crystal : Living()) crystal->Owner().Require<HasHitComponent>().Die();
        game->RunFrames(2);
    }
}

TEST_F(CrystalsTest, ACrystalFromAboveIsSafeOnlyUntilItHasPassedTheTopEdge) {
    StartBattle();
    const Engine::Handle<BaseCrystal> root = Build(CrystalManagerV3::ConfigCrystal_FirstLevel);
    Spawn(*root, kTop);
    game->RunFrames(2);
    EXPECT_FALSE(IsHittable(*root));
    // The shot is put where the crystal is, so a miss cannot be the reason that it lives.
    Shoot(*root, 1);
    game->RunFrames(2);
    EXPECT_FALSE(IsDead(root));

    // The same shot is tried again once the collider has changed, which shows that the place alone
    // made the difference before.
    ASSERT_TRUE(RunUntil([&] { return IsHittable(*root); }, 10));
    EXPECT_LT(root->Owner().Point().y, 5.2f) << "it is on the screen";
    Shoot(*root, 1);
    game->RunFrames(2);
    EXPECT_TRUE(IsDead(root));
}

TEST_F(CrystalsTest, DamageBeforeTheFirstFrameIsKeptAndCounted) {
    StartBattle(8);
    BaseCrystal& root = Build(CrystalManagerV3::ConfigCrystal_Old);
    const int start = HitOf(root).StartHP();
    // More than 3 keeps the crystal alive through the damage below: from 4 it would go to 1, and
    // its hit points could still be read.
    ASSERT_GT(start, 3);
    Spawn(root, kLeft);
    HitOf(root).SetDamage(3); // a blast or the lightning, before the crystal has had a frame
    game->RunFrames();
    EXPECT_EQ(HitOf(root).HP(), start - 3);
    EXPECT_TRUE(CountIsTrue());
    KillOneByOne();
}

TEST_F(CrystalsTest, TheLastCrystalKilledBeforeItsFirstFrameWinsTheLevel) {
    StartBattle();
    BaseCrystal& last = Build(CrystalManagerV3::ConfigCrystal_Green_Teleport);
    Spawn(last, kLeft);
    HitOf(last).Die(); // a blast or the lightning, before the crystal has had a frame
    // No frame is run after the death, so the win has to be set within the call to Die itself.
    EXPECT_EQ(BattleProperties::Status(), TypeGameplayStatus::WIN);
}

TEST_F(CrystalsTest, ChildrenOfNoHitPointsHaveOneAndTheLevelCountsIt) {
    StartBattle();
    Build(CrystalManagerV3::ConfigCrystal_Sattelite);
    // The root has 1, and each of its two children 1 / 3, which is 0 in whole numbers and is
    // raised to 1: 1 + 1 + 1 = 3.
    EXPECT_EQ(BattleProperties::TotalHP(), 3) << "at level 1 its children get a third of 1, which is none";
    // Takes the tree from the level's own queue, which Build has just filled; an empty queue would
    // give null here.
    Spawn(BattleProperties::CrystalsPrimary().Next()->Require<BaseCrystal>(), kRight);
    game->RunFrames(2);
    KillOneByOne();
}

TEST_F(CrystalsTest, ACannibalStealsAtMostOnceASecondAndNeverOnceDead) {
    StartBattle(8);
    const Engine::Handle<BaseCrystal> thiefRoot = Build(CrystalManagerV3::ConfigCrystal_Cannibal);
    BaseCrystal& victim = Build(CrystalManagerV3::ConfigCrystal_Green_Teleport);
    // Many steps to each frame, so that every frame delivers the contact.
    Engine::Time::SetStepLength(0.005f);
    Spawn(*thiefRoot, kLeft);
    game->RunFrames(2);
    HitOf(*thiefRoot).Die();
    game->RunFrames(2);
    // The root merely carries the thief, which its death releases. The victim is built but not yet
    // brought in, so Living does not see it and the one crystal found is the thief.
    ASSERT_EQ(Living().size(), 1U);
    BaseCrystal& thief = *Living().front();
    ASSERT_TRUE(thief.Owner().Get<CannibalComponent>());
    Spawn(victim, kRight);
    game->RunFrames(2);

    // Puts the two on the same spot and pauses both, so that they stay in contact instead of
    // drifting apart during the frames that follow.
    const auto holdTogether = [&] {
        victim.Owner().SetPosition(thief.Owner().Position());
        victim.Owner().Require<CrystalVelocityChanger>().Suspend(Suspension::Pause);
        thief.Owner().Require<CrystalVelocityChanger>().Suspend(Suspension::Pause);
    };
    holdTogether();
    const int victimStart = HitOf(victim).HP();
    const int thiefStart = HitOf(thief).HP();
    // Two seconds on the clock make a steal due whatever went before. The 30 frames here and the
    // 20 below are 50 in all, less than a second at 60 a second, so there is time for one steal
    // and no other.
    game->MoveClock(std::chrono::seconds(2));
    game->RunFrames(30);
    const int stolen = victimStart - HitOf(victim).HP();
    EXPECT_GT(stolen, 0);
    // What one loses the other gains, which is why the level's count has to stay true without any
    // change to it.
    EXPECT_EQ(HitOf(thief).HP() - thiefStart, stolen);
    EXPECT_TRUE(CountIsTrue());
    game->RunFrames(20);
    EXPECT_EQ(HitOf(victim).HP(), victimStart - stolen) << "a second steal within a second";

    holdTogether();
    game->RunFrames(); // moved, the two touch afresh
    const int victimBeforeDeath = HitOf(victim).HP();
    // By the clock a steal is due again and the two are touching, so only the death of the thief
    // can keep the victim's hit points as they are.
    game->MoveClock(std::chrono::seconds(2));
    HitOf(thief).Die();
    game->RunFrames(2);
    EXPECT_EQ(HitOf(victim).HP(), victimBeforeDeath) << "a dead thief steals no more";
    EXPECT_TRUE(CountIsTrue());
    // Put back before the rest are killed, so that KillOneByOne runs with physics steps of the
    // usual length.
    Engine::Time::SetStepLength(Engine::Time::kDefaultStepLength);
    KillOneByOne();
}

TEST_F(CrystalsTest, AGreenTeslaShotBurnsThreeTicksOfAcidAndAnotherRenewsThem) {
    StartBattle(8);
    ShipProperties::Instance().SetSupport_TypeGun(TypeGun::TESLA_G);
    const int acid = SupportProperties::Of(TypeGun::TESLA_G).AcidDamageRate();
    ASSERT_GT(acid, 0);
    BaseCrystal& crystal = Build(CrystalManagerV3::ConfigCrystal_Green_Teleport);
    const int start = HitOf(crystal).StartHP();
    // Two shots of 1 and two full burns of three ticks make 2 + 6 * acid. With more than that the
    // crystal survives even if the burns were added up, and the mistake shows as a wrong number
    // rather than as a death.
    ASSERT_GT(start, 2 + 6 * acid);
    Spawn(crystal, kLeft);
    game->RunFrames(2);
    crystal.Owner().Require<CrystalVelocityChanger>().Suspend(Suspension::Pause);

    Shoot(crystal, 1);
    game->RunSeconds(1.5f);
    // By now the first shot has burned twice, and this one replaces its third tick by three new
    // ones: 2 + 3 = 5 ticks, besides the 2 points of the shots. With an acid of 2 that would be 2
    // + 10 = 12 lost.
    Shoot(crystal, 1);
    game->RunSeconds(5);
    EXPECT_EQ(HitOf(crystal).HP(), start - 2 - 5 * acid) << "two ticks of the first shot, then three of the second";
    EXPECT_TRUE(CountIsTrue());
}

TEST_F(CrystalsTest, EachSlideInBelongsToItsCrystal) {
    StartBattle();
    const Engine::Handle<BaseCrystal> first = Build(CrystalManagerV3::ConfigCrystal_Green_Teleport);
    BaseCrystal& second = Build(CrystalManagerV3::ConfigCrystal_Green_Teleport);
    Spawn(*first, kLeft);
    game->RunFrames(10);
    Spawn(second, kLeft);
    game->RunFrames(5);
    // The first dies while the second, five frames after it came, is still on its way in. If they
    // shared the state of the slide, this death would stop the second one too, and it would stay
    // suspended.
    HitOf(*first).Die();

    const auto& changer = second.Owner().Require<CrystalVelocityChanger>();
    ASSERT_TRUE(RunUntil([&] { return !changer.IsSuspended(); }, 5)) << "the second crystal hangs at the wall";
    EXPECT_GT(changer.Velocity().y, 0) << "launched upward";
    EXPECT_NEAR(second.Owner().Point().x, -1.4f, 0.25f);
}

TEST_F(CrystalsTest, TheFirstLevelBringsItsThreeRootsAsTheFieldClearsOrEverySixSeconds) {
    StartBattle();
    // Fills the level that StartBattle has emptied, this time with the crystals of the generator
    // itself.
    Scenes::GameScene::CanvasScript::CrystalManager().Initialize();
    ASSERT_EQ(BattleProperties::CrystalsPrimary().Count(), 3U);
    // Counts the crystals on the field and also pauses them, so it must be called after each
    // stretch of time for newcomers to be held as well.
    const auto active = [] {
        int count = 0;
        BattleProperties::AllCrystals().ForEach<BaseCrystal>([&](BaseCrystal& crystal) {
            if (!crystal.IsActive()) return;
            ++count;
            // Held where it came in, out of the ship's way.
            crystal.Owner().Require<CrystalVelocityChanger>().Suspend(Suspension::Pause);
        });
        return count;
    };
    const auto after = [&](float seconds) {
        game->RunSeconds(seconds);
        return active();
    };
    // The times add up from the start: one crystal at 0.5 s and still at 5.5 s, the second by 6.5
    // s, and at 13.5 s still two, although another six seconds have passed.
    EXPECT_EQ(after(0.5f), 1) << "the first comes at once";
    EXPECT_EQ(after(5), 1);
    EXPECT_EQ(after(1), 2) << "six seconds on, with fewer than two on the field";
    EXPECT_EQ(after(7), 2) << "two are as many as the first level has at once";

    const auto clear = [&] {
        // Kills in rounds, because a death can release children that appear only in the frame
        // after it; the loop ends when a round finds nobody alive.
        for (auto living = Living(); !living.empty(); living = Living()) {
            for (const auto& crystal : living) HitOf(*crystal).Die();
            game->RunFrames();
        }
    };
    EventManager::EmitEvent(GameSceneEventType::BATTLE_STOP);
    // The battle is stopped before the field is cleared, since an empty field would otherwise
    // bring the third root at once.
    clear();
    EXPECT_EQ(after(3), 0) << "nothing comes while the battle is stopped";
    EventManager::EmitEvent(GameSceneEventType::BATTLE_CONTINUE);
    EXPECT_EQ(after(0.1f), 1) << "an empty field brings the last at once";
    clear();
    game->RunFrames(5);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("generator has no crystals")));
}

TEST_F(CrystalsTest, NoCrystalOfAnEarlierBattleIsHandedOut) {
    StartBattle();
    Build(CrystalManagerV3::ConfigCrystal_Old);
    // The tree was never brought in, so it is still in the queue at this moment. The reset has to
    // empty the queue, and Next then answers with null.
    BattleProperties::Reset();
    EXPECT_EQ(BattleProperties::CrystalsPrimary().Next(), nullptr);
}

/// What a built level is made of, crystal by crystal, in the order in which they were built.
struct Composition {
    int roots = 0;
    int totalHp = 0;
    /// Hit points, size and the kinds of its parts. Colours are left out, for those of the coin crystals alternate
    /// from one level to the next.
    std::vector<std::tuple<int, float, std::vector<CrystalComponentType>>> crystals;

    // Compares the crystals in order and their sizes exactly, so two levels are equal only if the
    // same crystals were built in the same sequence.
    bool operator==(const Composition&) const = default;
};

/// One of the three generators: the one in use, and the two that came before it.
struct Generator {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores. One
    // check below also looks for "InUse" by this name.
    std::string_view name;
    // These are plain function pointers, so the lambdas in the table must not capture anything.
    void (*initialize)();
    int (*roots)();
    int (*crystals)();
    /// The least and the most roots of a level.
    std::pair<int, int> (*expectedRoots)(int level);
    /// The special parts that its levels may have; none for any.
    std::set<CrystalComponentType> parts;
};

// GoogleTest finds this function by the argument's type and prints the name; without it a failure
// would show the bytes of the struct.
void PrintTo(const Generator& generator, std::ostream* out) { *out << generator.name; }

/// Three trees on the first levels, one or two more from the fourth, and six or seven from the sixth.
std::pair<int, int> RecipeRoots(int level) {
    return level < 4 ? std::pair(3, 3) : level < 6 ? std::pair(4, 5) : std::pair(6, 7);
}

/// Each earlier generator is a scene component of its own, beside the one that the game uses.
template <class Manager>
Manager& Place() {
    // A manager that already stands is used again, so building level after level does not add
    // another object each time.
    if (const auto manager = Manager::Instance()) return *manager;
    return Engine::Object::Create("EarlierGenerator").template Add<Manager>();
}

using enum CrystalComponentType;

// The order matters, for a test below takes the second generator as element 2. The first two rows
// read the same counters of V1::Level, so these have to be read right after the row's own
// initialize.
const Generator kGenerators[]{
    {.name = "InUse",
     .initialize = [] { Scenes::GameScene::CanvasScript::CrystalManager().Initialize(); },
     .roots = [] { return V1::Level::TotalRootCrystalsGenerated(); },
     .crystals = [] { return V1::Level::TotalCrystalsGenerated(); },
     .expectedRoots = RecipeRoots},
    // The first knows no breeding trees but the extra-move one, nor coin or shield carriers.
    {.name = "First",
     .initialize = [] { Place<V1::CrystalManagerV1>().Initialize(); },
     .roots = [] { return V1::Level::TotalRootCrystalsGenerated(); },
     .crystals = [] { return V1::Level::TotalCrystalsGenerated(); },
     .expectedRoots = RecipeRoots,
     .parts = {HAS_REGEN, EXPLOSIVE, GENERATOR_CRYSTALS, CAN_TELEPORT, EXTRA_MOVE, LOOSING_SIZE, CANNIBAL,
               HAS_FREEZING_BONUS}},
    // The second grows trees of random parts, from three to five of them.
    {.name = "Second",
     .initialize = [] { Place<V2::CrystalManagerV2>().Initialize(); },
     .roots = [] { return V2::Level::TotalRootCrystalsGenerated(); },
     .crystals = [] { return V2::Level::TotalCrystalsGenerated(); },
     .expectedRoots = [](int /*level*/) { return std::pair(3, 5); },
     .parts = {EXPLOSIVE, GENERATOR_CRYSTALS, CAN_TELEPORT, EXTRA_MOVE, HAS_MANY_COINS, LOOSING_SIZE, CANNIBAL,
               HAS_FREEZING_BONUS}},
};

/// Every crystal has these, whatever makes it special.
const std::set<CrystalComponentType> kEveryCrystals{
    CRYSTAL_MAIN,    HAS_HIT,           HAS_COIN,          EXPLODE_DEAD,       HAS_BONUS,
    CREATE_CHILDREN, TESLA_O_BEHAVIOUR, TESLA_G_BEHAVIOUR, FREEZING_BEHAVIOUR, SLOW_MOTION_BEHAVIOUR};

Composition BuildLevel(const Generator& generator, int level, std::uint64_t seed) {
    // Clears the previous level first, and the total with it, so that the sums describe this level
    // alone. The new level is left standing for the caller to examine.
    BattleProperties::CrystalsPrimary().Dispose();
    BattleProperties::CrystalsChildren().Dispose();
    BattleProperties::TotalHP() = 0;
    WithProperties::Common().Level = level;
    // Seeded directly before the build, so that nothing draws a random number in between and the
    // same seed gives the same level.
    Engine::Random::Seed(seed);
    generator.initialize();

    Composition built{.roots = generator.roots(), .totalHp = BattleProperties::TotalHP()};
    BattleProperties::AllCrystals().ForEach<BaseCrystal>([&](const BaseCrystal& crystal) {
        std::vector<CrystalComponentType> kinds;
        for (const auto& [kind, part] : crystal.Components()) kinds.push_back(kind);
        built.crystals.emplace_back(crystal.Owner().Require<HasHitComponent>().StartHP(), crystal.Owner().local.scale.x,
                                    kinds);
    });
    return built;
}

class EachGenerator : public CrystalsTest, public testing::WithParamInterface<Generator> {};

TEST_P(EachGenerator, BuildsEveryCrystalLevelWholeWinnableOfItsOwnKindsAndTheSameFromOneSeed) {
    const Generator& generator = GetParam();
    StartBattle();
    for (int level = 1; level <= 40; ++level) {
        // Levels 5, 10 and so on up to 40 are left out, which leaves 32 of the 40.
        if (level % 5 == 0) continue; // a boss's
        SCOPED_TRACE(testing::Message() << "level " << level);
        const Composition built = BuildLevel(generator, level, 1000 + level);

        const auto [least, most] = generator.expectedRoots(level);
        EXPECT_GE(built.roots, least);
        EXPECT_LE(built.roots, most);
        EXPECT_EQ(BattleProperties::CrystalsPrimary().Count(), static_cast<std::size_t>(built.roots));
        EXPECT_EQ(BattleProperties::LeftHP(), built.totalHp);
        EXPECT_EQ(generator.crystals(), static_cast<int>(built.crystals.size()));
        if (level == 1 && generator.name == "InUse") {
            EXPECT_EQ(built.totalHp, 15) << "three trees of five crystals of one hit point";
        }

        // Winnable: every crystal has hit points that count, can be shot, and is a root or released by exactly one.
        int sum = 0;
        // A multiset, so that a crystal released by two parents is counted twice and fails the
        // check for exactly one.
        std::multiset<const Engine::Object*> released;
        BattleProperties::AllCrystals().ForEach<BaseCrystal>([&](const BaseCrystal& crystal) {
            const int hp = crystal.Owner().Require<HasHitComponent>().StartHP();
            EXPECT_GE(hp, 1);
            sum += hp;
            EXPECT_TRUE(IsHittable(crystal));
            if (const auto* children = crystal.Owner().Get<CreateChildren>()) {
                for (const auto& child : children->children) released.insert(&child->Owner());
            }
            // Ends the visit to this crystal alone. The generator in use names no parts, so the
            // kinds of its crystals are not restricted.
            if (generator.parts.empty()) return;
            for (const auto& [kind, part] : crystal.Components()) {
                EXPECT_TRUE(kEveryCrystals.contains(kind) || generator.parts.contains(kind)) << NameOf(kind);
            }
        });
        EXPECT_EQ(sum, built.totalHp);
        BattleProperties::CrystalsChildren().ForEach<BaseCrystal>(
            [&](const BaseCrystal& child) { EXPECT_EQ(released.count(&child.Owner()), 1U); });
        // Each child was found once above; equal sizes then rule out a released crystal that is
        // missing from the level's children.
        EXPECT_EQ(released.size(), BattleProperties::CrystalsChildren().Count());

        // Has to come last in the turn, because the second build disposes of the crystals to which
        // `released` points. `built` holds only values and outlives them.
        EXPECT_EQ(BuildLevel(generator, level, 1000 + level), built) << "one seed, one level";
    }
    BattleProperties::CrystalsPrimary().Dispose();
    BattleProperties::CrystalsChildren().Dispose();
}

// A level of each is brought in and won by killing every crystal, and the count stays true throughout.
TEST_P(EachGenerator, BringsALevelInThatIsWonWhenItsLastCrystalDies) {
    // Stores the level that initialize then builds, and 7 is not one of the boss levels, which are
    // multiples of five.
    StartBattle(7);
    GetParam().initialize();
    ASSERT_GT(BattleProperties::LeftHP(), 0);
    // Checked before a frame has run, while the crystals are still waiting to be brought in.
    EXPECT_TRUE(CountIsTrue());
    KillOneByOne();
}

INSTANTIATE_TEST_SUITE_P(Crystals, EachGenerator, testing::ValuesIn(kGenerators),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CrystalsTest, TheSecondGeneratorsRootsReleaseOneCrystalAndEveryOtherThatSplitsTwo) {
    StartBattle();
    const Generator& second = kGenerators[2];
    int splits = 0;
    for (int level = 1; level <= 40; ++level) {
        // Calls the generator directly, so the multiples of five are built here as well.
        BuildLevel(second, level, 2000 + level);
        BattleProperties::AllCrystals().ForEach<BaseCrystal>([&](const BaseCrystal& crystal) {
            const auto* children = crystal.Owner().Get<CreateChildren>();
            if (!children) return;
            // The cast gives null for a crystal that is not a root, and so tells which of the two
            // numbers of children applies.
            const bool root = dynamic_cast<const CrystalRoot*>(&crystal) != nullptr;
            EXPECT_EQ(children->children.size(), root ? 1U : 2U) << "level " << level;
            if (!root) ++splits;
        });
    }
    // A root with a single childless child adds nothing to this count. More than 40 over 40 levels
    // means more than one split a level on average.
    EXPECT_GT(splits, 40) << "trees of more than one level";
    BattleProperties::CrystalsPrimary().Dispose();
    BattleProperties::CrystalsChildren().Dispose();
}

} // namespace
