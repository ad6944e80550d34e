/*
 * Plays two small states on one object and compares its pose with the one it rested in. Animated
 * values are laid over that resting pose, and the tests cover restarting, outside changes, loops,
 * the default state and deactivation.
 */
#include "engine/animation/state_animator.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

class StateAnimatorTest : public Testing::EngineTest {
protected:
    StateAnimatorTest() { object.local = {.position = {3, 4, 1}, .scale = Vec3(0.5f)}; }

    // Scale multiplies and offset adds: at 0.1 s the resting scale 0.5 becomes 0.5 * 2 = 1 and y
    // goes from 4 to 3. The second key leads back to rest at 0.2 s.
    const AnimationState hit{.name = "Hit", .keys = {{.time = 0.1f, .scale = 2, .offset = {0, -1}}, {.time = 0.2f}}};
    const AnimationState spin{
        .name = "Spin", .loop = true, .keys = {{.time = 1, .rotation = 360, .ease = Ease::Linear}}};
    Object& object = Object::Create("animated");
    StateAnimator& animator = object.Add<StateAnimator>(AnimationSet({hit, spin}));
};

TEST_F(StateAnimatorTest, HitsInQuickSuccessionLeaveTheRestingPoseAsItWas) {
    // Each hit interrupts the last at its peak. Were that peak taken for the resting pose, the
    // scale would double from hit to hit.
    for (int hits = 0; hits < 20; ++hits) {
        animator.Play("Hit");
        RunSeconds(0.1f);
        ASSERT_NEAR(object.local.scale.x, 1, 1e-3f);
        ASSERT_NEAR(object.local.position.y, 3, 1e-3f);
    }
    RunSeconds(0.1f);
    EXPECT_EQ(animator.CurrentState(), "");
    EXPECT_EQ(object.local.position, Vec3(3, 4, 1));
    EXPECT_EQ(object.local.scale, Vec3(0.5f));
}

TEST_F(StateAnimatorTest, WhatOtherCodeSetsMeanwhileBecomesTheRestingPose) {
    animator.Play("Hit");
    RunSeconds(0.1f);
    object.SetScale(3);
    // Only x is set from outside; y is still displaced by the hit, so disabling must keep the 7
    // and still return y to 4.
    object.local.position.x = 7;
    animator.Disable();
    EXPECT_EQ(object.local.position, Vec3(7, 4, 1));
    EXPECT_EQ(object.local.scale, Vec3(3));
}

TEST_F(StateAnimatorTest, ALoopAskedForEveryFrameGoesOn) {
    // Neither asking again for the running state nor asking for an unknown one may restart the
    // loop. At 60 frames a second, 75 frames are 1.25 turns, which leaves 90 degrees.
    for (int frame = 0; frame < 75; ++frame) {
        animator.Play("Spin");
        animator.Play("Unknown");
        RunFrames();
    }
    EXPECT_NEAR(object.local.rotation, 90, 0.1f);
}

TEST_F(StateAnimatorTest, TheDefaultStateOfTheSetPlaysWheneverNoOtherDoes) {
    animator.SetStates(AnimationSet({hit, spin}, "Spin"));
    EXPECT_EQ(animator.CurrentState(), "Spin");
    animator.Play("Hit");
    RunSeconds(0.3f);
    EXPECT_EQ(animator.CurrentState(), "Spin");

    object.SetActive(false);
    EXPECT_EQ(object.local.rotation, 0);
    object.SetActive(true);
    // With game time stopped, the unscaled animator still covers half of its one-second turn. The
    // 180 degrees also show that reactivation started the spin from its beginning.
    Time::SetScale(0);
    animator.unscaled = true;
    RunSeconds(0.5f);
    EXPECT_NEAR(object.local.rotation, 180, 0.1f);

    animator.SetStates({});
    EXPECT_EQ(object.local.rotation, 0);
}

} // namespace
} // namespace Engine
