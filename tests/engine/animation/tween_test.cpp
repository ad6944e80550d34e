/*
 * Checks the easing curves by themselves, then runs tweens on real objects through simulated
 * frames. The tween tests follow a tween from its delayed start to its exact end, through the ways
 * it can be cut short, under held or stopped time, and as something a routine waits for.
 */
#include "engine/animation/tween.h"

#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using TweenTest = Testing::EngineTest;

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : kValuesOf<Ease>) {
        // The range reaches a little beyond 0 and 1, so a jump at either end shows as well. A
        // change of at most 0.008 per 0.001 step allows a slope of about 8.
        for (float t = -0.01f; t < 1.01f; t += 0.001f) {
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.008f) << NameOf(ease) << " at " << t;
        }
    }
    EXPECT_LT(Eased(Ease::InOutExpo, 0.25f), 0.02f);
    // OutBack overshoots its goal before settling, so values above 1 are expected here.
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.05f);
}

TEST_F(TweenTest, StartsFromWhereTheObjectIsAfterTheDelayAndLandsExactly) {
    Object& parent = Object::Create("parent");
    parent.local.position = {0, 10, 0};
    Object& object = parent.AddChild("object");
    int completions = 0;
    const Tween tween =
        Tween::Move(object, {0.3f, 0, 0},
                    {.seconds = 1, .ease = Ease::Linear, .delay = 0.5f, .onComplete = [&] { ++completions; }});

    RunSeconds(0.25f);
    // This falls within the 0.5 s delay. At 1 s in all, the tween is halfway from y 4 to 0, hence
    // 2; a start taken at creation, when the parent put the object at y 10, would give 5.
    object.MoveTo({0, 4});
    RunSeconds(0.75f);
    EXPECT_NEAR(object.Position().y, 2, 1e-3f);

    RunSeconds(0.5f);
    EXPECT_EQ(object.Position(), Vec3(0.3f, 0, 0));
    EXPECT_FALSE(tween.IsRunning());
    // Further frames would reveal a completion that is reported more than once.
    RunFrames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NeverCompletesOnceKilledDroppedOrFailed) {
    const TweenSettings settings{.seconds = 0.1f, .onComplete = [] { ADD_FAILURE() << "completed"; }};
    Object& killed = Object::Create("killed");
    Object& cleared = Object::Create("cleared");
    Object& destroyed = Object::Create("destroyed");
    // Four ways to end early share these settings: the handle's Kill, KillAll on the object,
    // destruction of the object, and an exception from the setter. Any completion fails the test.
    Tween::Scale(killed, Vec3(2), settings).Kill();
    Tween::Scale(cleared, Vec3(2), settings);
    Tween::KillAll(cleared);
    Tween::Scale(destroyed, Vec3(2), settings);
    destroyed.Destroy();
    Tween::Value(
        killed, 0, 1, [](float) { throw std::runtime_error("broken"); }, settings);

    RunSeconds(0.2f);
    EXPECT_EQ(killed.local.scale, Vec3(1));
    EXPECT_EQ(cleared.local.scale, Vec3(1));
    // A single entry, though 0.2 s spans many frames, shows that the throwing tween was dropped
    // after its first failure.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("broken"));
}

TEST_F(TweenTest, OnlyAnUnscaledTweenMovesWhileTheGameIsHeldOrPaused) {
    Object& game = Object::Create("game");
    Object& screen = Object::Create("screen");
    Tween::Scale(game, Vec3(2), {.seconds = 1});
    Tween::Scale(screen, Vec3(2), {.seconds = 1, .unscaled = true});

    // Half a second on hold and half a second at time scale 0 add up to the unscaled tween's full
    // second, while the other tween gains nothing from either.
    Application::Hold(true);
    RunSeconds(0.5f);
    Application::Hold(false);
    Time::SetScale(0);
    RunSeconds(0.5f);
    EXPECT_EQ(game.local.scale, Vec3(1));
    EXPECT_EQ(screen.local.scale, Vec3(2));
}

TEST_F(TweenTest, ARoutineFliesOneLegAfterAnother) {
    struct Flyer : Component {
        Routine Fly() {
            Tween leg = Tween::MoveLocal(Owner(), {1, 0, 0}, {.seconds = 0.5f});
            // The routine resumes here once the first leg has ended, so the second starts from (1,
            // 0).
            co_await leg.Finished();
            leg = Tween::MoveLocal(Owner(), {1, 1, 0}, {.seconds = 0.5f});
            co_await leg.Finished();
        }
    };
    auto& flyer = Object::Create("flyer").Add<Flyer>();
    const RoutineHandle flight = flyer.StartRoutine(flyer.Fly());

    RunSeconds(0.5f);
    EXPECT_EQ(flyer.Owner().Point(), Vec2(1, 0));
    // The extra 0.05 s leaves room for the frames in which the routine resumes and finishes.
    RunSeconds(0.55f);
    EXPECT_EQ(flyer.Owner().Point(), Vec2(1, 1));
    EXPECT_FALSE(flight.IsRunning());
}

} // namespace
} // namespace Engine
