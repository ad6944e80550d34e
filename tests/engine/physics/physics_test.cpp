/*
 * Builds small scenes of colliders and bodies, runs physics steps and compares the contacts heard,
 * or the motion that results, with figures worked out by hand. Thing, Ball and Floor build the
 * objects, and an Ear on each of them writes into one list shared by the fixture. Steps advances
 * the simulation and hands that list over emptied, so each expectation covers what happened since
 * the previous call. Order matters in most lists, because contacts are expected in a fixed
 * sequence. Tests that loop over cases generally clear the scene between them.
 */
#include "engine/physics/physics.h"

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/physics/point_effector.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Heard = std::vector<std::string>;

/// Writes down its object's contacts as "listener event other", and does something on hearing one.
class Ear final : public Component {
public:
    // Keeps a pointer to the list, which therefore has to outlive the component; here the fixture
    // owns it.
    explicit Ear(Heard& heard) : _heard(&heard) {}

    // Runs after the event has been written down, so a reaction can read the full line from the
    // back of the list.
    std::function<void(const std::string& event)> react;
    std::function<void()> step;

private:
    void OnStep() override {
        if (step) step();
    }

    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(Collider& other) override { Note("hit", other); }
    void OnCollisionStay(Collider& other) override { Note("press", other); }
    void OnCollisionExit(Collider& other) override { Note("part", other); }

    void Note(const std::string& event, Collider& other) {
        _heard->push_back(fmt::format("{} {} {}", Owner().tag, event, other.Tag()));
        // Comes last because the reaction may remove this very object, and no member is read after
        // it.
        if (react) react(event);
    }

    Heard* _heard;
};

class PhysicsTest : public Testing::EngineTest {
protected:
    static constexpr bool kTrigger = true;
    static constexpr bool kSolid = false;

    // Without a type the object gets no RigidBody, and its collider then acts as a fixed obstacle.
    // Tags, not names, appear in what is heard.
    Object& Thing(const std::string& tag, Vec2 point, std::optional<BodyType> type = {}) {
        Object& object = Object::Create(tag);
        object.tag = tag;
        object.MoveTo(point);
        object.Add<Ear>(heard);
        if (type) object.Add<RigidBody>(*type);
        return object;
    }

    // The radius is 0.5, so two balls at scale 1 touch when their centres are less than 1 apart.
    Object& Ball(const std::string& tag, Vec2 point, bool isTrigger, std::optional<BodyType> type = {}) {
        Object& object = Thing(tag, point, type);
        object.Add<CircleCollider>(0.5f, isTrigger);
        return object;
    }

    /// Its top is at y = 0.
    void Floor() { Thing("floor", {0, -1}).Add<BoxCollider>(Vec2(20, 2)); }

    /// What was heard in the next steps.
    Heard Steps(int count = 1) {
        // Counts steps and not frames, since a frame may contain none or several. Time must be
        // running, or the loop doesn't end. Whatever was heard before the call and not yet
        // collected is returned as well.
        for (const auto last = Time::Step() + count; Time::Step() < last;) RunFrames();
        return std::exchange(heard, {});
    }

    Heard heard;
};

TEST_F(PhysicsTest, WhichPairsMakeWhichContacts) {
    using enum BodyType;
    // A trigger makes contact without a body on either side, while two solids need at least one
    // Dynamic body. An empty event stands for silence.
    const struct {
        bool firstIsTrigger;
        std::optional<BodyType> first, second;
        std::string event;
    } cases[] = {
        {kTrigger, {}, {}, "enter"},
        {kTrigger, Kinematic, Static, "enter"},
        {kTrigger, Dynamic, {}, "enter"},
        {kTrigger, {}, Dynamic, "enter"},
        {kSolid, Dynamic, {}, "hit"},
        {kSolid, Dynamic, Kinematic, "hit"},
        {kSolid, Dynamic, Dynamic, "hit"},
        {kSolid, Kinematic, {}, ""},
        {kSolid, {}, {}, ""},
    };
    for (const auto& [firstIsTrigger, first, second, event] : cases) {
        // The centres are 0.9 apart, so the balls overlap by 0.1 from the start and one step is
        // enough to tell.
        Ball("a", {3, 0}, firstIsTrigger, first);
        Ball("b", {3.9f, 0}, kSolid, second);
        EXPECT_EQ(Steps(), (event.empty() ? Heard{} : Heard{"a " + event + " b", "b " + event + " a"}));
        World::Get().DestroyScene();
    }
}

TEST_F(PhysicsTest, ATriggerEntersStaysAndExitsByItsPlaceTurnAndScale) {
    Object& gun = Object::Create("gun");
    Object& rail = Thing("rail", {});
    rail.SetParent(&gun);
    // The offset makes the rail reach from the gun's origin to 6 units above it, so turning the
    // gun swings it like a pointer.
    rail.Add<BoxCollider>(Vec2(0.2f, 6), kTrigger).offset = {0, 3};
    // With their Ears disabled the balls write nothing, which leaves the rail's side of each
    // contact.
    Ball("near", {-4, 4}, kTrigger).Require<Ear>().Disable();
    Ball("beside", {-4, 1}, kTrigger).Require<Ear>().Disable();
    EXPECT_THAT(Steps(), IsEmpty());

    // Turned by 45 degrees the rail points up and left. The near ball lies on its axis at a
    // distance of about 5.66, within the length of 6; the other is about 2.1 off the axis, beyond
    // 0.1 + 0.5.
    gun.SetRotation(45);
    EXPECT_THAT(Steps(2), ElementsAre("rail enter near", "rail stay near"));
    // At half scale the rail is 3 long and ends well short of the near ball.
    gun.SetScale(0.5f);
    EXPECT_THAT(Steps(2), ElementsAre("rail exit near"));
}

TEST_F(PhysicsTest, AColliderOfNoSizeTouchesNothing) {
    for (const bool isTrigger : {kTrigger, kSolid}) {
        Floor();
        Object& ball = Ball("ball", {0, -0.1f}, isTrigger, BodyType::Dynamic);
        // The ball's centre lies inside the floor, so a collider treated as a point would still
        // touch. A negative scale mirrors the ball but leaves it a size, here a radius of 0.25.
        ball.SetScale(0);
        EXPECT_THAT(Steps(2), IsEmpty());
        ball.SetScale(-0.5f);
        EXPECT_THAT(Steps(), Contains(isTrigger ? "ball enter floor" : "ball hit floor"));
        World::Get().DestroyScene();
    }
}

TEST_F(PhysicsTest, LeavingPlaySendsNoExitAndComingBackEntersAfresh) {
    Ball("crystal", {}, kTrigger);
    Object& bullet = Ball("bullet", {}, kTrigger);
    const Heard entering{"crystal enter bullet", "bullet enter crystal"};
    EXPECT_EQ(Steps(), entering);

    // Off and on again with no step in between: the old contact is forgotten, so the next step
    // reports an entry and not a stay.
    bullet.SetActive(false);
    bullet.SetActive(true);
    EXPECT_EQ(Steps(), entering);
    bullet.Require<Collider>().Disable();
    EXPECT_THAT(Steps(), IsEmpty());
    bullet.Require<Collider>().Enable();
    EXPECT_EQ(Steps(), entering);
    // The crystal isn't told that its partner has gone; destroying counts as leaving play, like
    // the two cases above.
    bullet.DestroyNow();
    EXPECT_THAT(Steps(2), IsEmpty());
}

TEST_F(PhysicsTest, ABulletThatRemovesItselfHearsNoMoreButStillHurts) {
    const std::function<void(Object&)> removals[] = {
        [](Object& bullet) { bullet.SetActive(false); },
        [](Object& bullet) { bullet.DestroyNow(); },
        [](Object& bullet) { // back to the pool and fired again at once
            bullet.SetActive(false);
            bullet.MoveTo({9, 9});
            bullet.SetActive(true);
        },
    };
    for (const auto& remove : removals) {
        Object& bullet = Ball("bullet", {}, kTrigger, BodyType::Dynamic);
        // The bullet removes itself on the first contact it hears, in the middle of the step that
        // reports it.
        bullet.Require<Ear>().react = [&](auto&) { remove(bullet); };
        Ball("left", {-0.8f, 0}, kSolid);
        Ball("right", {0.8f, 0}, kTrigger);
        // Left and right both overlap the bullet but not each other. The bullet hears the first
        // contact alone, while both of its partners still hear theirs. The bullet fired again at
        // {9, 9} touches nothing there and must not receive what was left over.
        EXPECT_THAT(Steps(3), ElementsAre("bullet enter left", "left enter bullet", "right enter bullet"));
        World::Get().DestroyScene();
    }
}

TEST_F(PhysicsTest, OnlyDeclaredLayersMeetHoweverCrowdedTheyAre) {
    enum { kBullets = 3, kCrystals = 31 };
    // The pair is declared from the bullets' side alone and still works for both. Layers absent
    // from the table meet nothing.
    Physics::SetLayerTable({{kBullets, MaskOf(kCrystals)}});
    Object& crystal = Ball("crystal", {}, kTrigger);
    crystal.layer = kCrystals;
    // Both bullets lie on the same spot, yet neither hears the other, as their layer isn't
    // declared to meet itself.
    for (const char* tag : {"one", "two"}) Ball(tag, {}, kTrigger).layer = kBullets;
    EXPECT_THAT(Steps(),
                ElementsAre("crystal enter one", "one enter crystal", "crystal enter two", "two enter crystal"));

    // Five crystals piled onto one point add no contacts and must not disturb the existing ones.
    for (int count = 0; count < 5; ++count) Ball("far", {9, 0}, kTrigger).layer = kCrystals;
    EXPECT_THAT(Steps(), ElementsAre("crystal stay one", "one stay crystal", "crystal stay two", "two stay crystal"));

    // Layer 0 isn't in the table, so changing the layer ends contacts that are under way. The
    // exits come once, although two steps run.
    crystal.layer = 0;
    EXPECT_THAT(Steps(2), ElementsAre("crystal exit one", "one exit crystal", "crystal exit two", "two exit crystal"));
}

TEST_F(PhysicsTest, ACoinBouncesRestsAndFallsThroughOnceItsLayerChanges) {
    // Layer 0 meets itself and nothing else, so the coin loses the floor when it moves to layer 1
    // below.
    Physics::SetLayerTable({{0, MaskOf(0)}});
    Floor();
    Object& coin = Ball("coin", {0, 3}, kSolid, BodyType::Dynamic);
    auto& body = coin.Require<RigidBody>();
    body.SetMass(0.0002f);
    coin.Require<Collider>().bounciness = 0.5f;

    while (Steps().empty()) ASSERT_LT(Time::Now(), 1);
    // The coin falls 2.5 units before it touches, reaching the square root of 2 * 9.81 * 2.5,
    // about 7. Half of that comes back as 3.5 upwards.
    EXPECT_NEAR(body.Velocity().y, 3.5f, 0.2f);
    EXPECT_THAT(Steps(5), Contains("coin part floor"));
    Steps(300);
    // At rest the centre is one radius above the floor. The contact goes on being reported at
    // rest, as the next line expects.
    EXPECT_NEAR(coin.Point().y, 0.5f, 0.02f);
    EXPECT_THAT(Steps(), ElementsAre("floor press coin", "coin press floor"));

    coin.layer = 1;
    // One second of free fall covers about 4.9 units, from 0.5 to roughly -4.4.
    Steps(50);
    EXPECT_LT(coin.Point().y, -3);
}

TEST_F(PhysicsTest, TheShipCatchesACoinWhicheverOfThemCodeMoves) {
    for (const bool shipMoves : {true, false}) {
        Floor();
        Object& ship = Ball("ship", {-3, 0.5f}, kSolid, BodyType::Kinematic);
        Object& coin = Ball("coin", {3, 0.5f}, kSolid, BodyType::Dynamic);
        coin.Require<Ear>().react = [&](const std::string& event) {
            // The coin also hits the floor, so the end of the latest line tells the ship's contact
            // apart.
            if (event == "hit" && heard.back().ends_with("ship")) coin.DestroyNow();
        };
        // Lets the coin settle and discards the floor contacts, so that what follows comes from
        // the move alone.
        Steps(100);
        (shipMoves ? ship : coin).MoveTo((shipMoves ? coin : ship).Point());
        EXPECT_THAT(Steps(), Contains("coin hit ship"));
        // The coin is gone and hears no parting; the kinematic ship and the floor make no contact
        // of their own.
        EXPECT_THAT(Steps(), IsEmpty());
        World::Get().DestroyScene();
    }
}

TEST_F(PhysicsTest, ACrystalMayTurnIntoATriggerInsideAContact) {
    Floor();
    Thing("top", {0, 4}).Add<BoxCollider>(Vec2(20, 1), kTrigger);
    Object& crystal = Ball("crystal", {0, 6}, kSolid, BodyType::Dynamic);
    Heard story;
    crystal.Require<Ear>().react = [&](const std::string& event) {
        if (event != "stay") story.push_back(heard.back());
        // The switch happens inside the callback, before the crystal gets to the floor. The floor
        // is then entered rather than hit, and the crystal falls on through it.
        if (event == "exit") crystal.Require<Collider>().SetTrigger(true);
    };
    // Two seconds suffice: passing the floor's underside at -2 takes a fall of 8.5 units, about
    // 1.3 s.
    Steps(100);
    EXPECT_THAT(story,
                ElementsAre("crystal enter top", "crystal exit top", "crystal enter floor", "crystal exit floor"));
}

TEST_F(PhysicsTest, APauseKeepsMotionAndSuspendsContacts) {
    Floor();
    Object& crystal = Ball("crystal", {}, kTrigger, BodyType::Dynamic);
    auto& body = crystal.Require<RigidBody>();
    // The first step starts the contact with the floor; its entries are discarded with the result.
    Steps();
    body.SetVelocity({1, 2});
    body.SetSimulated(false);
    const Vec2 point = crystal.Point();
    // Placed in reach of the crystal during the pause, so its contact has to wait until the body
    // is simulated again.
    Ball("bullet", {0, 0.8f}, kTrigger);
    EXPECT_THAT(Steps(5), IsEmpty());
    EXPECT_EQ(crystal.Point(), point);
    EXPECT_EQ(body.Velocity(), Vec2(1, 2));

    body.SetSimulated(true);
    // The floor contact was suspended, not ended, so it goes on as a stay. This differs from
    // SetActive, after which contacts begin afresh. The bullet is new and enters.
    EXPECT_THAT(Steps(), ElementsAre("floor stay crystal", "crystal stay floor", "crystal enter bullet",
                                     "bullet enter crystal"));
}

TEST_F(PhysicsTest, WhatMovesABodyInOneSecond) {
    // Every case has mass 2 and runs for 50 steps of 0.02 s. Gravity gives 0.4 * 9.81 = 3.924. The
    // force acts for one step: 500 * 0.02 / 2 = 5. The impulse gives 3 / 2 = 1.5. Drag divides the
    // speed by 1.02 in each step, which leaves about 0.3715. The infinite force is ignored.
    const struct {
        const char* name;
        std::function<void(RigidBody&)> prepare;
        Vec2 velocity;
        float spin = 0;
    } cases[] = {
        {"gravity", [](RigidBody& body) { body.SetGravityScale(0.4f); }, {0, -3.924f}},
        {"a force, once",
         [](RigidBody& body) {
             body.AddForce({500, 0});
         },
         {5, 0}},
        {"an impulse",
         [](RigidBody& body) {
             body.AddImpulse({3, 0});
         },
         {1.5f, 0}},
        {"a torque, once", [](RigidBody& body) { body.AddTorque(10); }, {}, glm::degrees(0.1f)},
        {"an endless force",
         [](RigidBody& body) {
             body.AddForce({0, INFINITY});
         },
         {}},
        {"drag",
         [](RigidBody& body) {
             body.SetDrag(1), body.SetVelocity({1, 0});
         },
         {0.3715f, 0}},
        {"no turning", [](RigidBody& body) { body.SetFixedRotation(true), body.AddTorque(10); }, {}},
        {"kinematic",
         [](RigidBody& body) {
             body.SetType(BodyType::Kinematic), body.SetGravityScale(1), body.AddForce({9, 9});
         },
         {}},
    };
    for (const auto& [name, prepare, velocity, spin] : cases) {
        SCOPED_TRACE(name);
        Object& object = Object::Create(name);
        // Forces are given to an inactive object, and the two steps below must neither use them up
        // nor let gravity act before it is switched on.
        object.SetActive(false);
        auto& body = object.Add<RigidBody>();
        body.SetMass(2);
        body.SetGravityScale(0);
        body.SetAngularDrag(0);
        prepare(body);
        Steps(2);
        object.SetActive(true);
        Steps(50);
        EXPECT_LT(glm::distance(body.Velocity(), velocity), 0.001f);
        EXPECT_NEAR(body.AngularVelocity(), spin, 0.001f);
        // After exactly one second the angle in degrees equals the speed in degrees per second, so
        // one figure serves both.
        EXPECT_NEAR(object.Rotation(), spin, 0.001f);
    }
}

TEST_F(PhysicsTest, DebrisFliesInWorldUnitsWhateverItsParentAndTheStep) {
    for (const float step : {0.02f, 0.001f}) {
        Time::SetStepLength(step);
        Object& ship = Thing("ship", {1, 1}, BodyType::Kinematic);
        ship.SetScale(0.1f);
        ship.SetRotation(90);
        Object& wing = ship.AddChild("wing");
        // Applied in world axes, the impulse carries the wing from x = 1 to 3. In the ship's
        // frame, turned by 90 degrees and scaled to a tenth, it would go up and barely move.
        wing.Add<RigidBody>().AddImpulse({2, 0});
        RunSeconds(1);
        EXPECT_NEAR(wing.Point().x, 3, 0.05f);
        // The wider tolerance leaves room for the error of stepwise integration, which grows with
        // the step length.
        EXPECT_NEAR(wing.Point().y, 1 - 9.81f / 2, 0.25f);
    }
}

TEST_F(PhysicsTest, ACopyGoesItsOwnWay) {
    Floor();
    Object& original = Object::Create("coin");
    original.MoveTo({0, 5});
    original.Add<CircleCollider>(0.25f);
    original.Add<RigidBody>();
    // The step puts the original's body into motion before it is copied. The copy must then land
    // and rest on its own, at its radius of 0.25, after the original is destroyed.
    Steps();
    const Object& copy = Instantiate(original, Vec3(2, 1, 0));
    original.DestroyNow();
    Steps(100);
    EXPECT_LT(glm::distance(copy.Point(), Vec2(2, 0.25f)), 0.02f);
}

TEST_F(PhysicsTest, StepsAreDrawnAsEvenMotionButAJumpIsNot) {
    Object& thrown = Thing("thrown", {}, BodyType::Kinematic);
    thrown.Require<RigidBody>().SetVelocity({6, 0});
    Object& ship = Thing("ship", {}, BodyType::Kinematic);
    float stride = 6 * Time::kDefaultStepLength;
    // Moves the ship by code at the pace that velocity gives the thrown object. The stride is
    // captured by reference, so the later change to 5 takes effect.
    ship.Require<Ear>().step = [&] { ship.local.position.x += stride; };
    Steps();
    for (const Object* object : {&thrown, &ship}) {
        // A step covers 0.12 units but a frame 0.1, so the drawn pose has to be blended between
        // steps. Twelve frames include ones without a step.
        for (int frame = 0; frame < 12; ++frame) {
            const float before = object->DrawnPose().position.x;
            RunFrames();
            EXPECT_NEAR(object->DrawnPose().position.x - before, 0.1f, 0.001f) << object->name;
        }
    }
    stride = 5;
    Steps();
    // Five units in one step count as a jump: the object is drawn where it is, not on the way
    // there.
    EXPECT_EQ(ship.DrawnPose().position, ship.Position());
}

TEST_F(PhysicsTest, AnEffectorMovesLightAndHeavyAlikeWithinItsReachAndLayers) {
    Physics::SetGravity({});
    auto& magnet = Object::Create("magnet").Add<PointEffector>(3.0f, 50.0f, MaskOf(0));
    const auto place = [&](float x, float mass, int layer) -> RigidBody& {
        Object& object = Thing("body", {x, 0}, BodyType::Dynamic);
        object.layer = layer;
        object.Require<RigidBody>().SetMass(mass);
        return object.Require<RigidBody>();
    };
    // In order: a very light body in reach, a heavier one on the other side, one beyond the reach
    // of 3, and one on a layer outside the mask.
    const RigidBody* bodies[] = {&place(2, 0.0002f, 0), &place(-2, 1, 0), &place(4, 1, 0), &place(2, 1, 1)};
    const auto speeds = [&] {
        Steps();
        std::vector<long> result;
        for (const RigidBody* body : bodies) result.push_back(std::lround(body->Velocity().x));
        return result;
    };
    // Strength acts as acceleration whatever the mass: 50 * 0.02 = 1 towards the magnet. With -150
    // the bodies gain 3 the other way, from -1 to 2, and keep that speed once the magnet is
    // disabled.
    EXPECT_THAT(speeds(), ElementsAre(-1, 1, 0, 0));
    magnet.strength = -150;
    EXPECT_THAT(speeds(), ElementsAre(2, -2, 0, 0));
    magnet.Disable();
    EXPECT_THAT(speeds(), ElementsAre(2, -2, 0, 0));
}

TEST_F(PhysicsTest, OverlapSeesCollidersWhereTheyStandNow) {
    Object& first = Ball("first", {9, 9}, kTrigger);
    Floor();
    Ball("other layer", {0, 1}, kTrigger).layer = 1;
    Ball("inactive", {0, 1}, kTrigger).SetActive(false);
    Ball("far", {0, 3}, kTrigger);
    // Moved while inactive, and no step runs before the query, so Overlap has to use present
    // positions.
    first.SetActive(false);
    first.MoveTo({1.5f, 1});
    first.SetActive(true);

    Heard tags;
    for (const auto& collider : Physics::Overlap({0, 1}, 1.1f, MaskOf(0))) tags.push_back(collider->Tag());
    // The first ball's edge is 1 away and the floor's top as well, both within 1.1; the far ball's
    // edge is at 1.5. The order is that of creation, although the first ball was switched on again
    // last.
    EXPECT_THAT(tags, ElementsAre("first", "floor"));
}

} // namespace
} // namespace Engine
