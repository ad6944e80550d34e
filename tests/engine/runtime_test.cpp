/*
 * Pins down the order of phases within a frame by letting each of them append a word to one shared
 * list. Clockwork covers the component callbacks and routines, while lambdas cover the scene
 * build, the delayed call and the tween. A first frame shows the start and the basic order, and a
 * second, with everything queued beforehand, shows the full sequence.
 */
#include "engine/animation/tween.h"
#include "engine/core/stage.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

/// Writes down what the engine calls it for, and what it does over time.
class Clockwork final : public Component {
public:
    explicit Clockwork(Calls& calls) : _calls(&calls) {}

    // Both parameters are taken by value because the routine goes on after the caller's
    // temporaries are gone; a reference would dangle at the resumption.
    Routine Mark(Wait wait, std::string label) {
        co_await wait;
        _calls->push_back(label);
    }

    // A handle can be asked whether its object still exists, which a reference could not tell.
    Routine CheckAtTheEnd(Handle<Object> doomed) {
        co_await EndOfFrame();
        _calls->push_back(fmt::format("end of frame, the doomed {}", doomed ? "still there" : "gone"));
    }

private:
    void OnStart() override { _calls->emplace_back("start"); }
    void OnStep() override { _calls->emplace_back("step"); }
    void OnFrame() override { _calls->emplace_back("frame"); }
    void OnTriggerEnter(Collider& /*other*/) override { _calls->emplace_back("contact"); }
    // Writes the same word as the entry, because the overlap is new in the first frame and a stay
    // in the second.
    void OnTriggerStay(Collider& /*other*/) override { _calls->emplace_back("contact"); }

    Calls* _calls;
};

class Frames : public Testing::EngineTest {
protected:
    Calls calls;
};

TEST_F(Frames, RunTheirPhasesInTheOrderThatGameCodeCountsOn) {
    Time::SetStepLength(Time::kFrameLength); // one step in every frame
    Stage::AddScene("next", [this](Scene&) { calls.emplace_back("scene"); });
    Object& object = Object::Create("clockwork");
    // Both objects must outlive the scene load in the second frame, or the callbacks under test
    // would vanish with the old scene.
    object.KeepAcrossScenes();
    object.Add<CircleCollider>(0.5f, true);
    auto& clockwork = object.Add<Clockwork>(calls);
    Object& doomed = Object::Create("doomed");
    doomed.KeepAcrossScenes();
    // Lies on the same spot as the clockwork's collider and so supplies the contact.
    doomed.Add<CircleCollider>(0.5f, true);
    RunFrames();
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("start", "step", "contact", "frame"));

    // Queued roughly against the order in which they are due, so the result can't come from the
    // order of starting. The two that wait for the end of the frame do run in that order.
    clockwork.StartRoutine(clockwork.CheckAtTheEnd(doomed));
    clockwork.StartRoutine(clockwork.Mark(EndOfFrame(), "routine at the end of the frame"));
    clockwork.StartRoutine(clockwork.Mark(NextFrame(), "routine of the frame"));
    clockwork.StartRoutine(clockwork.Mark(NextStep(), "routine of the step"));
    clockwork.Invoke(0, [this] { calls.emplace_back("invocation"); });
    // 0.01 s is shorter than a frame, so the tween finishes within one and writes a single entry.
    Tween::Value(object, 0, 1, [this](float) { calls.emplace_back("tween"); }, {.seconds = 0.01f});
    const SceneLoad load = Stage::Load("next");
    // Destroy takes effect late: the object still makes its contact in the coming frame and exists
    // at its end, but is gone once RunFrames returns.
    doomed.Destroy();
    RunFrames();

    EXPECT_THAT(calls, ElementsAre("scene", "step", "contact", "routine of the step", "frame", "routine of the frame",
                                   "invocation", "tween", "end of frame, the doomed still there",
                                   "routine at the end of the frame"));
    EXPECT_TRUE(load.IsDone());
    // The clockwork remains; the doomed object is gone and the new scene adds none.
    EXPECT_EQ(World::Get().ObjectCount(), 1U);
}

} // namespace
} // namespace Engine
