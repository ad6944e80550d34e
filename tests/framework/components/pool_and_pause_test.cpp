/*
 * Checks the object pool and the pausing of physics bodies. The pool tests take objects, return
 * them and compare handles to see which come back. The pause tests change a paused body and see
 * what is restored.
 */
#include "framework/components/pool_manager.h"

#include "framework/components/rigidbody_2d_extensions.h"
#include "support/engine_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;

struct Shot : Component, IPoolObject {
    // The pool switches its objects on and off through these two calls, which here decide whether
    // the object is active.
    void SetEnabled() override { Owner().SetActive(true); }
    void SetDisabled() override { Owner().SetActive(false); }
};

struct Pool : Testing::EngineTest {
    Handle<Object> Take() { return PoolManager::GetOrCreate<Shot>(shot)->Owner(); }

    Template shot = Template::Add("Prefabs/Shot", [](Object& object) { object.Add<Shot>(); });
};

TEST_F(Pool, HandsObjectsOutAgainInTheOrderOfTheirReturnAndEachOnlyOnce) {
    const Handle<Object> first = Take();
    const Handle<Object> second = Take();
    // The second object is returned twice but may be queued only once, so the pool then holds
    // second, first, and a third request needs a new object.
    for (const auto& object : {second, second, first}) PoolManager::BackInPool(*object);
    EXPECT_FALSE(first->IsActive());

    EXPECT_EQ(Take(), second);
    EXPECT_EQ(Take(), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_THAT(Take(), Not(AnyOf(first, second)));

    PoolManager::BackInPool(*first);
    EXPECT_EQ(Take(), first);
}

TEST_F(Pool, NeverHandsOutWhatIsDestroyedOrAboutToBe) {
    const Handle<Object> gone = Take();
    const Handle<Object> doomed = Take();
    for (const auto& object : {gone, doomed}) PoolManager::BackInPool(*object);
    gone->DestroyNow();
    // This one still exists until the next frame, so the pool has to notice that it is on its way
    // out.
    doomed->Destroy();

    const std::array taken{Take(), Take()};
    RunFrames();
    EXPECT_TRUE(taken[0] && taken[1]);
    // The template has no component that can be pooled, so there is nothing to hand out.
    EXPECT_EQ(PoolManager::GetOrCreate(Template::Add("Prefabs/Plain", [](Object&) {})), nullptr);
}

using BodyPause = Testing::EngineTest;

TEST_F(BodyPause, HoldsABodyStillAndGivesItsMotionBackOnce) {
    auto& body = Object::Create("Crystal").Add<RigidBody>();
    body.SetVelocity({1, 2});
    body.SetAngularVelocity(90);
    Rigidbody2DExtensions::Pause(body);
    RunSeconds(1);
    EXPECT_EQ(body.Owner().Point(), Vec2(0));

    // Changes made during the pause are thrown away: the velocity and rotation go back to what
    // they were when it began.
    body.SetVelocity({0, 0});
    body.SetRotation(45);
    Rigidbody2DExtensions::UnPause(body);
    EXPECT_EQ(body.Velocity(), Vec2(1, 2));
    EXPECT_EQ(body.AngularVelocity(), 90);
    EXPECT_EQ(body.Rotation(), 0);

    RunSeconds(1);
    // A second release must not restore the saved motion again. After a second of gravity the body
    // is falling, whereas the saved velocity would point upwards.
    Rigidbody2DExtensions::UnPause(body);
    EXPECT_LT(body.Velocity().y, 0);
}

TEST_F(BodyPause, ForgetsBodiesThatWereDestroyedWhilePaused) {
    for (int count = 0; count < 2000; ++count) {
        Object& coin = Object::Create("Coin");
        Rigidbody2DExtensions::Pause(coin.Add<RigidBody>());
        coin.DestroyNow();
    }
    // Entries of destroyed bodies have to be dropped along the way, or 2000 of them would be left.
    EXPECT_LT(Rigidbody2DExtensions::CacheSize(), 100U);
}

} // namespace
