/*
 * Puts special crystals through freezes, pauses, shots and deaths at awkward moments, and checks
 * their motion, their weight and the level's hit points afterwards. Much of it turns on
 * CrystalVelocityChanger, which keeps the reasons for which a crystal hangs apart from one
 * another, as well as the velocity and weight that it is to have when it is let go. Breeders add
 * crystals during the battle, so their tests compare the count before and after births and deaths.
 * Many steps are timed to fall inside or just outside a freeze, a slide or a teleport, so the
 * numbers of frames depend on one another.
 */
#include "crystals_fixture.h"

#include "framework/ui/game_scene_event_type.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/effects/field_effects.h"
#include "game/battle/ship/player.h"
#include "game/crystals/behaviours/breeders.h"
#include "game/crystals/behaviours/tesla_behaviours.h"
#include "game/crystals/drops/death_work.h"
#include "game/crystals/levels/crystal_manager_v3.h"
#include "game/crystals/motion/crystal_velocity_changer.h"
#include "game/data/battle_properties.h"
#include "game/data/constants.h"
#include "game/data/game_event_type.h"
#include "game/data/ship_properties.h"

#include <optional>

namespace {

using namespace Shardvane;
using namespace Shardvane::Scenes::GameScene;
using namespace Shardvane::Scenes::GameScene::Crystals;
using Testing::CrystalsTest;
using V3::CrystalManagerV3;
namespace Parts = Shardvane::Scenes::GameScene::Crystals::Components;

// Turns seconds into a number of frames for RunFrames: half a second is 30 frames, a quarter 15.
constexpr int kFramesPerSecond = 60;

/// Out of the crystals' way: none touches it, and none is ever level with it.
void SendShipAway() { Player::Instance()->Owner().SetActive(false); }

void Freeze(float seconds) { Bonuses::BonusesManager::Activate<Bonuses::FreezingComponent>().RunWithoutGuide(seconds); }

testing::AssertionResult Falls(const BaseCrystal& crystal) {
    const auto& changer = crystal.Owner().Require<CrystalVelocityChanger>();
    // Both conditions count, for a crystal with no suspension left would still hang if its body
    // had not got its weight back.
    if (changer.IsSuspended() || changer.Rb2D().GravityScale() <= 0) {
        return testing::AssertionFailure() << "it hangs with gravity " << changer.Rb2D().GravityScale();
    }
    return testing::AssertionSuccess();
}

class SpecialCrystals : public CrystalsTest {
protected:
    /// A crystal of level 2 on the field, the ship away, that is to gather the speed `velocity` again.
    CrystalVelocityChanger& FlyingCrystal(Engine::Vec2 velocity) {
        StartBattle(2);
        SendShipAway();
        BaseCrystal& crystal = Build(CrystalManagerV3::ConfigCrystal_Old);
        Spawn(crystal, 1);
        auto& changer = crystal.Owner().Require<CrystalVelocityChanger>();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return a reference.
        EXPECT_TRUE(RunUntil([&] { return !changer.IsSuspended(); }, 4));
        // Set only when the slide in is over, so that the crystal has this velocity while it flies
        // freely.
        changer.SetVelocity(TypeVelocityChanger::ACCELERATION, velocity);
        return changer;
    }
};

TEST_F(SpecialCrystals, ACrystalFrozenWhileItSlidesInOrTeleportsFallsAgainWhenTheFreezeEnds) {
    StartBattle(2);
    SendShipAway();
    BaseCrystal& sliding = Build(CrystalManagerV3::ConfigCrystal_Old);
    BaseCrystal& teleporting = Build(CrystalManagerV3::ConfigCrystal_Green_Teleport);
    BattleProperties::LeftHP() = BattleProperties::TotalHP();
    // The teleporting one comes first, for it needs about four seconds to begin, while the other
    // hangs in its slide for a much shorter time.
    Spawn(teleporting, 0);
    game->RunFrames();
    // A teleport begins about four seconds after it comes, and shrinks it first.
    const Engine::Vec3 whole = teleporting.Owner().local.scale;
    // Stops at the first frame in which the crystal is smaller than it was, and gives up after 6 *
    // 60 = 360 frames.
    for (int frame = 0; frame < 6 * kFramesPerSecond && teleporting.Owner().local.scale.x >= whole.x; ++frame) {
        game->RunFrames();
    }
    ASSERT_LT(teleporting.Owner().local.scale.x, whole.x) << "it never teleported";
    // Brought in only now, with the teleport just begun, so that a single freeze catches one
    // crystal in its slide and the other in its teleport.
    Spawn(sliding, 1);
    game->RunFrames(5);
    ASSERT_TRUE(sliding.Owner().Require<CrystalVelocityChanger>().IsSuspendedBy(Suspension::SlideIn));

    Freeze(1);
    // Thirty frames are half of the one-second freeze, so both must be held by it here; the other
    // half follows below.
    game->RunFrames(kFramesPerSecond / 2);
    EXPECT_TRUE(sliding.Owner().Require<CrystalVelocityChanger>().IsSuspendedBy(Suspension::Freeze));
    EXPECT_TRUE(teleporting.Owner().Require<CrystalVelocityChanger>().IsSuspendedBy(Suspension::Freeze));
    // The freeze ends; the slide goes on from where it stood, and so does the teleport.
    game->RunFrames(kFramesPerSecond / 2);
    // Waits until neither is suspended and both have weight. A reason to hang that was not lifted
    // would keep this from coming true.
    EXPECT_TRUE(RunUntil([&] { return Falls(sliding) && Falls(teleporting); }, 3))
        << "the sliding one " << Falls(sliding).message() << "; the teleporting one " << Falls(teleporting).message();
    EXPECT_TRUE(CountIsTrue());
}

TEST_F(SpecialCrystals, ACrystalThatDiesWhileItGathersSpeedLetsTimeGo) {
    StartBattle(2);
    BaseCrystal& crystal = Build(CrystalManagerV3::ConfigCrystal_Old);
    Spawn(crystal, 0);
    game->RunFrames(kFramesPerSecond);
    EventManager::EmitEvent(GameEventType::GUIDE_SLOW_MOTION_ON_CLOSE);
    game->RunFrames();
    ASSERT_TRUE(BattleProperties::SlowMontionEnabled());
    // Dies one frame after the slow motion began, before it can have regained its speed, so its
    // death has to switch the slow motion off.
    HitOf(crystal).Die();
    game->RunFrames();
    EXPECT_FALSE(BattleProperties::SlowMontionEnabled());
}

TEST_F(SpecialCrystals, SatellitesOrbitDieWithTheirCrystalAndTheirPatternCountsForNothing) {
    StartBattle(3);
    BaseCrystal& root = Build(CrystalManagerV3::ConfigCrystal_Sattelite);
    // Taken before the crystal comes in, since its satellites add their hit points to the total
    // only after that.
    const int builtHp = BattleProperties::TotalHP();
    Spawn(root, 0);
    game->RunFrames(2);
    const auto& breeder = root.Owner().Require<Parts::SatteliteCrystalsComponent>();
    ASSERT_NE(breeder.Pattern(), nullptr);
    // A handle, so that the end of the test can tell whether the pattern was destroyed along with
    // its crystal.
    const Engine::Handle<Engine::Object> pattern(*breeder.Pattern());
    std::vector<Engine::Handle<CrystalBase>> satellites;
    BattleProperties::AllCrystals().ForEach<CrystalBase>([&](CrystalBase& satellite) {
        EXPECT_NE(&satellite.Owner(), pattern.Get()) << "the pattern is not on the field";
        satellites.emplace_back(satellite);
    });
    EXPECT_EQ(satellites.size(), 2) << "two at once";
    EXPECT_GT(BattleProperties::TotalHP(), builtHp) << "they add their own hit points";
    EXPECT_TRUE(CountIsTrue()) << "and the pattern adds none";

    // Measured from the crystal, because that falls in the meantime. An offset that changes while
    // its length stays the same is an orbit.
    const auto offset = [&] { return satellites.front()->Owner().Point() - root.Owner().Point(); };
    const Engine::Vec2 before = offset();
    game->RunFrames(kFramesPerSecond / 2);
    EXPECT_GT(glm::distance(before, offset()), 0.01f) << "it orbits";
    EXPECT_NEAR(glm::length(offset()), glm::length(before), 1e-3f) << "at its distance";
    EXPECT_TRUE(CountIsTrue());

    HitOf(root).Die();
    game->RunFrames(2);
    // These handles turn empty when their satellites are destroyed, so a satellite that is merely
    // inactive would fail here.
    for (const auto& satellite : satellites) EXPECT_FALSE(satellite) << "a satellite outlived its crystal";
    EXPECT_TRUE(CountIsTrue());
    EXPECT_FALSE(pattern) << "the pattern went with its crystal";
}

TEST_F(SpecialCrystals, TheLevelsEndTakesTheGeneratorsPattern) {
    StartBattle(3);
    SendShipAway();
    BaseCrystal& root = Build(CrystalManagerV3::ConfigCrystal_Generator);
    const int builtHp = BattleProperties::TotalHP();
    Spawn(root, 1);
    game->RunFrames(2);
    const auto& breeder = root.Owner().Require<Parts::GeneratorCrystalsComponent>();
    ASSERT_NE(breeder.Pattern(), nullptr);
    const Engine::Handle<Engine::Object> pattern(*breeder.Pattern());
    EXPECT_EQ(BattleProperties::TotalHP(), builtHp) << "the pattern adds nothing";
    EXPECT_TRUE(CountIsTrue());

    // Left alive, it breeds one more than its limit, each counted as it comes.
    game->TakeJournal();
    game->RunFrames(20 * kFramesPerSecond);
    const auto events = game->TakeJournal().events;
    EXPECT_EQ(std::ranges::count(events, GameEventType::SPAWN_OR_ADD_LIFE_CRYSTAL), breeder.Max() + 1);
    EXPECT_TRUE(CountIsTrue());

    // The generator is still alive here. It is removed with the level and not killed, and its
    // pattern has to go by this way too.
    BattleProperties::CrystalsPrimary().Dispose();
    BattleProperties::CrystalsChildren().Dispose();
    game->RunFrames();
    EXPECT_FALSE(pattern);
}

TEST_F(SpecialCrystals, ACrystalThatComesDuringAFreezeFreezesHalfASecondLaterUnlessItHasEnded) {
    StartBattle(2);
    SendShipAway();
    BaseCrystal& late = Build(CrystalManagerV3::ConfigCrystal_Old);
    BaseCrystal& later = Build(CrystalManagerV3::ConfigCrystal_Old);
    const auto frozen = [](const BaseCrystal& crystal) {
        return crystal.Owner().Require<CrystalVelocityChanger>().IsSuspendedBy(Suspension::Freeze);
    };
    // The freeze lasts from 0 to 2 s. The first crystal comes at 0.5 s, is still free at 0.75 s
    // and frozen at 1.25 s. The second comes at 1.75 s, so its half second ends at 2.25 s, after
    // the freeze, and at 2.75 s it must be falling.
    Freeze(2);
    game->RunFrames(kFramesPerSecond / 2);
    Spawn(late, 0);
    game->RunFrames(kFramesPerSecond / 4);
    EXPECT_FALSE(frozen(late)) << "a quarter of a second after it came";
    game->RunFrames(kFramesPerSecond / 2);
    EXPECT_TRUE(frozen(late)) << "three quarters of a second after it came";

    // One that comes just before the freeze ends has nothing to freeze for.
    game->RunFrames(kFramesPerSecond / 2);
    Spawn(later, 0);
    game->RunFrames(kFramesPerSecond);
    EXPECT_FALSE(Bonuses::BonusesManager::IsActive<Bonuses::FreezingComponent>());
    EXPECT_FALSE(frozen(later));
    EXPECT_TRUE(Falls(later));
}

// Only a crystal that a spawner brings in takes the level's weight; one released from another, or thrown out by a
// generator, keeps the weight that it was built with.
TEST_F(SpecialCrystals, AnExtraMoveCrystalFallsFourTimesAsHardAsTheLevelsCrystalsAndOtherOffspringKeepTheirWeight) {
    StartBattle(6);
    BaseCrystal& root = Build(CrystalManagerV3::ConfigCrystal_ExtraMove);
    // The handles are taken while the tree is whole: root, middle and fast hang in a chain, and
    // each parent goes when it dies.
    const Engine::Handle<BaseCrystalComponent> middle = root.Owner().Require<Parts::CreateChildren>().children.front();
    const Engine::Handle<BaseCrystalComponent> fast = middle->Owner().Require<Parts::CreateChildren>().children.front();
    Spawn(root, 0);
    game->RunFrames();
    // The root came through a spawner at level 6, so it has the normal weight and not the easy one
    // with which it was built.
    EXPECT_FLOAT_EQ(root.Owner().Require<CrystalVelocityChanger>().GravityScale(),
                    Constants::CRYSTAL_GRAVITY_SCALE_NORMAL);
    HitOf(root).Die();
    game->RunFrames();
    EXPECT_FLOAT_EQ(middle->Owner().Require<CrystalVelocityChanger>().GravityScale(),
                    Constants::CRYSTAL_GRAVITY_SCALE_EASY)
        << "released";
    HitOf(middle->Owner().Require<BaseCrystal>()).Die();
    game->RunFrames(2);
    ASSERT_TRUE(fast && fast->Owner().IsActive());
    // The last of the chain is released as well, but its own part sets its weight, so it does not
    // keep the easy one.
    EXPECT_FLOAT_EQ(fast->Owner().Require<CrystalVelocityChanger>().GravityScale(),
                    4 * Constants::CRYSTAL_GRAVITY_SCALE_NORMAL);

    // Remembers who is on the field now, so that a crystal thrown out later can be told from those
    // that were there before.
    const std::vector<Engine::Handle<BaseCrystal>> before = Living();
    Place({0, 2}, 10, [](CrystalChild& crystal) { crystal.Add<Parts::GeneratorCrystalsComponent>(0.2f, 1); });
    const auto thrownOut = [&] {
        std::vector<Engine::Handle<BaseCrystal>> found;
        for (const auto& crystal : Living()) {
            // The generator itself is not among the earlier ones either, as it is placed after
            // they were listed, so it is recognised by its part and left out.
            if (std::ranges::find(before, crystal) == before.end() &&
                !crystal->Has(CrystalComponentType::GENERATOR_CRYSTALS))
                found.push_back(crystal);
        }
        return found;
    };
    ASSERT_TRUE(RunUntil([&] { return !thrownOut().empty(); }, 2)) << "it threw out none";
    for (const auto& offspring : thrownOut()) {
        EXPECT_FLOAT_EQ(offspring->Owner().Require<CrystalVelocityChanger>().GravityScale(),
                        Constants::CRYSTAL_GRAVITY_SCALE_EASY)
            << "thrown out";
    }
}

/// The satellites that orbit that crystal.
std::vector<Engine::Handle<CrystalBase>> SatellitesOf(const BaseCrystal& crystal) {
    std::vector<Engine::Handle<CrystalBase>> found;
    BattleProperties::AllCrystals().ForEach<CrystalBase>([&](CrystalBase& satellite) {
        // A satellite's object is a child of its crystal's object, and this parent tells it from
        // the satellites of other crystals. Patterns and others that are not active do not count.
        if (satellite.IsActive() && satellite.Owner().Parent() == &crystal.Owner()) found.emplace_back(satellite);
    });
    return found;
}

TEST_F(SpecialCrystals, SatellitesOrbitOnWhileTheBattleIsStoppedAndNoneExtraComeOfIt) {
    StartBattle(3);
    SendShipAway();
    BaseCrystal& root = Build(CrystalManagerV3::ConfigCrystal_Sattelite);
    Spawn(root, 1);
    game->RunFrames(2);
    ASSERT_EQ(SatellitesOf(root).size(), 2U);
    const Engine::Handle<CrystalBase> watched = SatellitesOf(root).front();
    const auto offset = [&] { return watched->Owner().Point() - root.Owner().Point(); };

    // The crystal holds still, but its satellites go on round it: the pause reaches their crystal and not their orbit.
    EventManager::EmitEvent(GameSceneEventType::BATTLE_STOP);
    // One frame lets the stop take hold before the positions are noted; otherwise the crystal
    // could still move a little after that.
    game->RunFrames();
    const Engine::Vec2 held = root.Owner().Point();
    const Engine::Vec2 before = offset();
    game->RunSeconds(1);
    EXPECT_LT(glm::distance(root.Owner().Point(), held), 1e-4f);
    EXPECT_GT(glm::distance(offset(), before), 1e-3f) << "it stood still while the battle was stopped";
    // With the second before it, the battle has been stopped for three seconds, in which a timed
    // satellite would have come had its clock gone on.
    game->RunSeconds(2);
    EXPECT_EQ(SatellitesOf(root).size(), 2U) << "one came while the battle was stopped";

    EventManager::EmitEvent(GameSceneEventType::BATTLE_CONTINUE);
    game->RunFrames();
    // Checked one frame after going on: the time spent waiting must not be made up for by a
    // satellite at once.
    EXPECT_EQ(SatellitesOf(root).size(), 2U) << "going on brings none at once";
    EXPECT_TRUE(RunUntil([&] { return SatellitesOf(root).size() > 2; }, 3)) << "the timed ones come again";
    EXPECT_TRUE(CountIsTrue());
}

TEST_F(SpecialCrystals, SatellitesAreTheirCrystalsChildrenAndTakeItsSizeAndItsTurn) {
    StartBattle(3);
    SendShipAway();
    BaseCrystal& root = Build(CrystalManagerV3::ConfigCrystal_Sattelite);
    // A copy of the list, since the root that owns the original is killed before the small ones
    // are checked.
    const std::vector<Engine::Handle<BaseCrystalComponent>> small =
        root.Owner().Require<Parts::CreateChildren>().children;
    ASSERT_EQ(small.size(), 2U);
    Spawn(root, 0);
    game->RunFrames(2);

    // Each satellite is drawn from 0.4 to 0.6 of its crystal's size, and turns with it.
    const auto check = [](const BaseCrystal& crystal, float size) {
        const Engine::Object& centre = crystal.Owner();
        EXPECT_FLOAT_EQ(centre.WorldPose().scale.x, size);
        const auto satellites = SatellitesOf(crystal);
        ASSERT_EQ(satellites.size(), 2U);
        std::vector<std::pair<Engine::Vec2, float>> before;
        for (const auto& satellite : satellites) {
            const float scale = satellite->Owner().WorldPose().scale.x;
            // For the big crystal of 1.1 the range is 0.44 to 0.66, for a small one of 0.6 it is
            // 0.24 to 0.36. The added 0.0001 allows for rounding.
            EXPECT_GE(scale, 0.4f * size - 1e-4f);
            EXPECT_LE(scale, 0.6f * size + 1e-4f);
            // Its depth is one in the world, as every crystal's, so that it passes in front of its crystal as often
            // as behind it.
            const float depth = satellite->Owner().Position().z;
            EXPECT_TRUE(depth >= 0 && depth <= 1) << depth;
            before.emplace_back(satellite->Owner().Point() - centre.Point(), satellite->Owner().Rotation());
        }
        // No frame runs between this turn and the checks, so the satellites cannot have orbited:
        // whatever moves them here comes from being children of the crystal.
        crystal.Owner().local.rotation += 90;
        for (std::size_t index = 0; index < satellites.size(); ++index) {
            const Engine::Object& satellite = satellites[index]->Owner();
            const Engine::Vec2 turned = Engine::Rotated(before[index].first, 90);
            EXPECT_LT(glm::distance(satellite.Point() - centre.Point(), turned), 1e-4f);
            EXPECT_NEAR(satellite.Rotation(), before[index].second + 90, 1e-3f);
        }
        // Turned back, so that the crystal goes on as it was before the check.
        crystal.Owner().local.rotation -= 90;
    };
    {
        SCOPED_TRACE("the big one");
        check(root, 1.1f);
    }
    // The death releases the two small crystals, which must then have two satellites of their own,
    // in proportion to their smaller size.
    HitOf(root).Die();
    game->RunFrames(2);
    for (const auto& child : small) {
        SCOPED_TRACE("a small one");
        ASSERT_TRUE(child && child->Owner().IsActive());
        check(child->Owner().Require<BaseCrystal>(), 0.6f);
    }
    EXPECT_TRUE(CountIsTrue());
}

TEST_F(SpecialCrystals, ASatelliteCrystalThatDiesInTheFrameOfItsNextSatelliteBreedsItNot) {
    StartBattle(3);
    SendShipAway();
    // The return type is written out because the lambda would otherwise return a value and not a
    // reference to the crystal that was placed.
    const auto breeding = [](Engine::Vec2 at) -> BaseCrystal& {
        return Place(at, 10, [](CrystalChild& crystal) { crystal.Add<Parts::SatteliteCrystalsComponent>(1.0f); });
    };
    // The frame in which a satellite crystal brings its first timed satellite, after the two that come at once.
    breeding({-1, 2});
    game->TakeJournal();
    int born = 0;
    int frames = 0;
    // Counts the births frame by frame: two at once and the first timed one make three.
    // TakeJournal empties the journal at each call, so no birth is counted twice, and 120 frames
    // are the limit.
    while (born < 3 && frames < 2 * kFramesPerSecond) {
        game->RunFrames();
        ++frames;
        born +=
            static_cast<int>(std::ranges::count(game->TakeJournal().events, GameEventType::SPAWN_OR_ADD_LIFE_CRYSTAL));
    }
    ASSERT_EQ(born, 3);

    // Another dies just before that frame: it leaves only the two that it had, which die with it.
    BaseCrystal& dying = breeding({1, 2});
    // Runs the second crystal to one frame before its own third birth. If the first crystal needed
    // 61 frames, this one gets 60 and dies before its 61st.
    game->RunFrames(frames - 1);
    ASSERT_EQ(SatellitesOf(dying).size(), 2U);
    HitOf(dying).Die();
    game->RunFrames(2);
    // A satellite born after the death of its crystal would bring in hit points that belong to
    // nobody, or live on without its centre; the count has to be right without it.
    EXPECT_TRUE(CountIsTrue());
}

/// Its weight as the crystal will have it, also while it hangs.
float WeightOf(const BaseCrystal& crystal) { return crystal.Owner().Require<CrystalVelocityChanger>().GravityScale(); }

TEST_F(SpecialCrystals, AnOrangeTeslaShotSlowsOnlyABodyThatWeighsMoreThanAStepNow) {
    StartBattle(2);
    SendShipAway();
    ShipProperties::Instance().SetSupport_TypeGun(TypeGun::TESLA_O);
    // At level 2 a crystal from a spawner has the easy weight, whereas the tests at level 6 start
    // from the normal one.
    const float weight = Constants::CRYSTAL_GRAVITY_SCALE_EASY;
    const float step = Parts::TeslaOBehaviourComponent::FREEZING_DELTA_GRAVITY;
    struct Case {
        std::string_view name;
        int way;
        /// The weight that it is given before the shot, if not the level's.
        std::optional<float> given;
        /// Its weight after the shot; it always has the level's, or what it was given, again 4 s later.
        float slowed;
        bool dragged;
    };
    // The shot takes one step off a body that weighs more than a step at that moment. The falling
    // crystal does and becomes slower; the body of the hanging one does not, and neither does one
    // that weighs exactly a step, so these two keep weight and drag.
    const Case cases[]{
        {"one that falls", 0, std::nullopt, weight - step, true},
        {"one that slides in, and hangs", 1, std::nullopt, weight, false},
        {"one that weighs a step", 0, step, step, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        BaseCrystal& crystal = Build(CrystalManagerV3::ConfigCrystal_Old);
        Spawn(crystal, row.way);
        // From above it gets a second to pass the top edge, since no shot reaches it before. From
        // the side five frames are few enough for the slide to be still going on, as the next
        // check demands.
        game->RunFrames(row.way == 0 ? kFramesPerSecond : 5);
        auto& changer = crystal.Owner().Require<CrystalVelocityChanger>();
        ASSERT_EQ(changer.IsSuspendedBy(Suspension::SlideIn), row.way != 0);
        if (row.given) changer.SetGravityScale(*row.given);
        // Read before the shot, as the value to which the drag has to return.
        const float drag = changer.Rb2D().Drag();
        // No damage, so the crystal keeps its hit points and the effect of the gun alone is
        // measured.
        Shoot(crystal, 0);
        game->RunFrames(2);
        EXPECT_FLOAT_EQ(WeightOf(crystal), row.slowed);
        EXPECT_FLOAT_EQ(changer.Rb2D().Drag(),
                        drag + (row.dragged ? Parts::TeslaOBehaviourComponent::FREEZING_DELTA_DRAG : 0));
        // The sliding crystal has to be let go before its weight can matter; the others are
        // already free, and for them this ends at once.
        ASSERT_TRUE(RunUntil([&] { return !changer.IsSuspended(); }, 3));
        // Half a second more than the effect lasts, so that weight and drag must have been given
        // back.
        game->RunSeconds(Parts::TeslaOBehaviourComponent::WAITING_TIME + 0.5f);
        EXPECT_FLOAT_EQ(WeightOf(crystal), row.given.value_or(weight)) << "for the rest of its life";
        EXPECT_FLOAT_EQ(changer.Rb2D().Drag(), drag);
        // Removed, so that the next case has the field to itself.
        HitOf(crystal).Die();
        game->RunFrames();
    }
}

TEST_F(SpecialCrystals, ATeleportingCrystalComesBackAtRestWithTheWeightThatItWokeWith) {
    StartBattle(6);
    SendShipAway();
    ShipProperties::Instance().SetSupport_TypeGun(TypeGun::TESLA_O);
    BaseCrystal& crystal = Build(CrystalManagerV3::ConfigCrystal_Green_Teleport);
    Spawn(crystal, 0);
    auto& changer = crystal.Owner().Require<CrystalVelocityChanger>();
    // Half a second short of the four seconds after which a teleport begins, so the shot still
    // slows the crystal when it goes.
    game->RunSeconds(3.5f);
    // It goes while it flies and spins, and slowed by a shot.
    Shoot(crystal, 0);
    game->RunFrames(2);
    const float slowed = WeightOf(crystal);
    ASSERT_LT(slowed, Constants::CRYSTAL_GRAVITY_SCALE_NORMAL);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition also acts: in each frame before the teleport it sets the speed and the
            // spin anew, so the crystal is moving and turning when the teleport takes it. Coming
            // back at rest is then the work of the teleport.
            if (changer.IsSuspendedBy(Suspension::Teleport)) return true;
            changer.SetVelocity(TypeVelocityChanger::ACCELERATION, {1.5f, 3});
            changer.Rb2D().SetAngularVelocity(90);
            return false;
        },
        3))
        << "it never teleported";
    ASSERT_TRUE(RunUntil([&] { return !changer.IsSuspendedBy(Suspension::Teleport); }, 2)) << "it never came back";
    EXPECT_LT(glm::length(changer.Velocity()), 0.1f);
    EXPECT_EQ(changer.Rb2D().AngularVelocity(), 0);
    // The weight of its template, unslowed, whatever the level or a shot made of it since.
    EXPECT_FLOAT_EQ(WeightOf(crystal), Constants::CRYSTAL_GRAVITY_SCALE_EASY);
}

TEST_F(SpecialCrystals, AfterTheSlowMotionStepACrystalAllButStopsForTwoSecondsAndThenGathersItsSpeed) {
    const Engine::Vec2 velocity{1, 3};
    CrystalVelocityChanger& changer = FlyingCrystal(velocity);
    EventManager::EmitEvent(GameEventType::GUIDE_SLOW_MOTION_ON_CLOSE);
    ASSERT_TRUE(changer.IsAccelerating());

    float fastest = 0;
    // Runs 3 * 60 / 2 = 90 frames, a second and a half, and keeps the highest speed seen, so that
    // one quick frame is enough to fail.
    for (int frame = 0; frame < 3 * kFramesPerSecond / 2; ++frame) {
        game->RunFrames();
        fastest = std::max(fastest, glm::length(changer.Velocity()));
    }
    EXPECT_LT(fastest, 0.5f) << "in the first second and a half";
    EXPECT_TRUE(BattleProperties::SlowMontionEnabled());
    ASSERT_TRUE(RunUntil([&] { return !changer.IsAccelerating(); }, 2)) << "it never got its speed back";
    game->RunFrames();
    // The speed asked for is the length of {1, 3}, about 3.16, so the crystal may end between that
    // and 4.74.
    EXPECT_GE(glm::length(changer.Velocity()), glm::length(velocity));
    EXPECT_LT(glm::length(changer.Velocity()), 1.5f * glm::length(velocity));
    EXPECT_FALSE(BattleProperties::SlowMontionEnabled());
}

// The count of a crystal that gathers its speed runs on while it hangs, here held by the battle's pause: one held long
// enough comes back with its speed gathered.
TEST_F(SpecialCrystals, ACrystalHeldWhileItGathersItsSpeedGathersItAllTheSame) {
    const Engine::Vec2 velocity{1, 3};
    CrystalVelocityChanger& changer = FlyingCrystal(velocity);
    // Called directly and not through the event of the guide step, so that this test is about the
    // crystal alone.
    changer.Accelerate();
    game->RunSeconds(0.5f);
    changer.Suspend(Suspension::Pause);
    game->RunSeconds(5);
    EXPECT_FALSE(changer.IsAccelerating());
    // Read while the pause still holds the crystal, so this is the velocity kept for it and not
    // one that it gained by moving after its release.
    const float gathered = glm::length(changer.Velocity());
    EXPECT_GE(gathered, glm::length(velocity));
    EXPECT_LT(gathered, 1.5f * glm::length(velocity));
    changer.Lift(Suspension::Pause);
}

TEST_F(SpecialCrystals, AFreezeBringsCrystalsIntoSightButLiftsOnlyThoseThatWereOnTheFieldFromTheShip) {
    StartBattle(2);
    // For 7 this gives 7 * 0.8 / 1.2, about 4.67, and the cases from above must end between 4.85
    // and 4.87.
    const float shipY = Player::Instance()->Owner().Point().y;
    // Above the screen, at 7, one is brought down to its height times 0.8 over the 1.2 screens up that it stands.
    const float inSight = 7 * 0.8f / 1.2f;
    struct Case {
        std::string_view name;
        bool comesLate;
        Engine::Vec2 at;
        float least, most;
    };
    // From above both are brought down to the same height, whether they were there or came later.
    // By the ship, the one already on the field is lifted from 0.8 above it to between 1.8 and
    // 2.3, while the late one stays within 0.01 of its place.
    const Case cases[]{
        {"one above the screen as it begins", false, {-1, 7}, inSight + 0.18f, inSight + 0.2f},
        {"one that comes above the screen", true, {1, 7}, inSight + 0.18f, inSight + 0.2f},
        {"one by the ship as it begins", false, {-1.8f, shipY + 0.8f}, shipY + 1.8f, shipY + 2.3f},
        {"one that comes by the ship", true, {1.8f, shipY + 0.8f}, shipY + 0.79f, shipY + 0.81f},
    };
    // Keeps pointers to the cases, which is sound as long as the array is declared before it and
    // lives as long.
    std::vector<std::pair<const Case*, Engine::Handle<BaseCrystal>>> crystals;
    for (const Case& row : cases) {
        if (!row.comesLate) crystals.emplace_back(&row, Place(row.at));
    }
    Freeze(6);
    // The late ones are placed half a second into the freeze, when those that were there at its
    // start have already been caught by it.
    game->RunFrames(kFramesPerSecond / 2);
    for (const Case& row : cases) {
        if (row.comesLate) crystals.emplace_back(&row, Place(row.at));
    }
    // Half a second and these four make 4.5 of the 6 seconds, so the crystals have had time to
    // reach their places and the freeze still holds them.
    game->RunSeconds(4);
    ASSERT_TRUE(Bonuses::BonusesManager::IsActive<Bonuses::FreezingComponent>());
    for (const auto& [row, crystal] : crystals) {
        SCOPED_TRACE(row->name);
        ASSERT_TRUE(crystal);
        EXPECT_TRUE(crystal->Owner().Require<CrystalVelocityChanger>().IsSuspendedBy(Suspension::Freeze));
        EXPECT_GE(crystal->Owner().Point().y, row->least);
        EXPECT_LE(crystal->Owner().Point().y, row->most);
    }
}

} // namespace
