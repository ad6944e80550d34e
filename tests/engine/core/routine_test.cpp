/*
 * Checks when routines and delayed calls resume, and what ends them. Actor supplies the coroutines
 * and the list in which Repeat and Call leave their marks; the fixture puts one actor in the
 * world, and the tests start routines on it, let frames pass and compare the marks. EndItself
 * counts its passes outside its own frame, so the count can be read after the routine is gone.
 */
#include "engine/core/scheduler.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Actor final : public Component {
public:
    // The label is taken by value because the coroutine outlives the call: a reference to the
    // caller's temporary would dangle at the first resumption.
    Routine Repeat(Wait wait, std::string label) {
        while (true) {
            co_await wait;
            marks.push_back(label);
        }
    }

    Routine Call(bool failing) {
        marks.emplace_back("calling");
        co_await Callee(failing);
        marks.emplace_back("back");
    }

    /// The local shows up under the sanitizers if the frame is freed too early.
    Routine EndItself(std::function<void()> end, std::shared_ptr<int> passes) {
        while (true) {
            co_await NextFrame();
            end();
            ++*passes;
        }
    }

    std::vector<std::string> marks;

private:
    Routine Callee(bool failing) {
        co_await Seconds(0.5f);
        if (failing) throw std::runtime_error("broken");
    }
};

class Routines : public Testing::EngineTest {
protected:
    Actor& actor = Object::Create("actor").Add<Actor>();
};

TEST_F(Routines, ResumeInTheOrderOfTheFramesPhasesAndOnceEach) {
    RunFrames();
    actor.StartRoutine(actor.Repeat(EndOfFrame(), "end"));
    actor.Invoke(0, [&] { actor.marks.emplace_back("invocation"); });
    actor.StartRoutine(actor.Repeat(Seconds(0.001f), "frame"));
    actor.StartRoutine(actor.Repeat(NextStep(), "step"));
    RunFrames();
    EXPECT_THAT(actor.marks, ElementsAre("step", "frame", "invocation", "end"));
}

TEST_F(Routines, RunAtOnceAndWaitInScaledTime) {
    Time::SetScale(0.5f);
    const RoutineHandle routine = actor.StartRoutine(actor.Call(false));
    // Half a second at half speed takes one whole second, 60 frames, so after 59 the routine is
    // still waiting.
    RunFrames(59);
    EXPECT_THAT(actor.marks, ElementsAre("calling"));
    RunFrames();
    EXPECT_THAT(actor.marks, ElementsAre("calling", "back"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, AFailureEndsTheRoutineAndItsCallerOnly) {
    actor.StartRoutine(actor.Call(true));
    const RoutineHandle bystander = actor.StartRoutine(actor.Repeat(Seconds(10), "late"));
    RunSeconds(1);
    EXPECT_THAT(actor.marks, ElementsAre("calling"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
    EXPECT_TRUE(bystander.IsRunning());
}

TEST_F(Routines, EndWithDeactivationWhileInvocationsEndOnlyWithDestruction) {
    int invocations = 0;
    actor.StartRoutine(actor.Repeat(NextFrame(), "frame"));
    actor.InvokeRepeating(0.5f, 1, [&] { ++invocations; });
    actor.Owner().SetActive(false);
    actor.Owner().SetActive(true);
    actor.Owner().SetActive(false);
    RunSeconds(3);
    EXPECT_THAT(actor.marks, IsEmpty());
    // At 0.5, 1.5 and 2.5 seconds, though the object is inactive.
    EXPECT_EQ(invocations, 3);

    actor.Remove();
    RunSeconds(3);
    EXPECT_EQ(invocations, 3);
}

TEST_F(Routines, MayEndThemselves) {
    RoutineHandle routine;
    // DestroyNow comes last, since the actor is gone after it and the other two need it.
    const std::function<void()> ends[] = {
        [&] { routine.Stop(); },
        [&] { actor.Owner().SetActive(false); },
        [&] { actor.Owner().DestroyNow(); },
    };
    for (const auto& end : ends) {
        const auto passes = std::make_shared<int>(0);
        actor.Owner().SetActive(true);
        routine = actor.StartRoutine(actor.EndItself(end, passes));
        RunFrames(3);
        EXPECT_EQ(*passes, 1);
        // Back to one owner: the routine's frame, which held a copy, has been freed.
        EXPECT_EQ(passes.use_count(), 1);
        EXPECT_EQ(Scheduler::Get().RoutineCount(), 0U);
    }
}

} // namespace
} // namespace Engine
