/*
 * Feeds raw presses, moves, releases and keys into InputFeed, runs frames and checks what Input
 * reports. Frames and physics steps run at different rates, so a Watcher in the scene records both
 * views separately. Feeding happens between frames, which lets several events fall into one frame,
 * and the time scale decides how many steps a frame holds.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;
using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the beginnings and ends that frames and physics steps get to see.
struct Watcher final : Component {
    struct Seen {
        std::vector<TouchPhase> phases;
        std::vector<int> tapCounts;
        int spacePresses = 0;

        void Look() {
            spacePresses += Input::WasPressed(Key::Space) ? 1 : 0;
            const auto finger = Input::Finger();
            // Moved and Stationary last for a varying number of frames and steps, so leaving them
            // out keeps the lists the same at every rate.
            if (!finger || finger->phase == Moved || finger->phase == Stationary) return;
            phases.push_back(finger->phase);
            if (finger->phase == Ended) tapCounts.push_back(finger->tapCount);
        }
    };

    void OnFrame() override { frames.Look(); }
    void OnStep() override { steps.Look(); }

    Seen frames;
    Seen steps;
};

class InputTest : public EngineTest {
protected:
    // Press and release are both fed before a frame runs, the shortest tap there can be. With
    // framesAfter at 0 the next tap lands in that same frame too.
    void Tap(Vec2 position, int framesAfter) {
        InputFeed::Press(position);
        InputFeed::Release();
        RunFrames(framesAfter);
    }

    Watcher& watcher = Object::Create("Watcher").Add<Watcher>();
};

TEST_F(InputTest, ADragGoesThroughEveryPhase) {
    const auto next = [this] {
        RunFrames();
        // Throws if there is no finger, so a lost touch fails the test here.
        return Input::Finger().value();
    };
    InputFeed::Move({5, 5});
    RunFrames();
    EXPECT_FALSE(Input::Finger());

    InputFeed::Press({100, 200});
    EXPECT_EQ(next().phase, Began);
    EXPECT_EQ(next().phase, Stationary);
    // Two moves before one frame arrive as a single Moved that carries the later position.
    InputFeed::Move({110, 200});
    InputFeed::Move({120, 210});
    EXPECT_EQ(next().phase, Moved);
    EXPECT_EQ(Input::Finger()->position, Vec2(120, 210));
    // The release after a cancel must not show up as a second ending, so the frame after Cancelled
    // has no finger.
    InputFeed::Cancel();
    InputFeed::Release();
    EXPECT_EQ(next().phase, Cancelled);
    RunFrames();
    EXPECT_FALSE(Input::Finger());
}

TEST_F(InputTest, FramesAndStepsEachSeeTheQuickestDoubleTapOnceWhereverItFalls) {
    // A frame lasts 1/60 s and a step 0.02 s, so six frames hold five steps. At three times the
    // speed a frame holds two or three, and a tap must still be seen once.
    for (const float timeScale : {1.0f, 3.0f}) {
        Time::SetScale(timeScale);
        for (int round = 0; round < 6; ++round) { // one frame in six has no step
            watcher.frames = watcher.steps = {};
            InputFeed::SetKey(Key::Space, true);
            InputFeed::SetKey(Key::Space, false);
            Tap({500, 1500}, 0);
            // 61 frames are one more than ten rounds of the six-frame pattern, so the six rounds
            // start at each of its places in turn. The wait also keeps the next round's first tap
            // from counting as a third.
            Tap({500, 1500}, 61);
            for (const Watcher::Seen& seen : {watcher.frames, watcher.steps}) {
                EXPECT_THAT(seen.phases, ElementsAre(Began, Ended, Began, Ended));
                EXPECT_THAT(seen.tapCounts, ElementsAre(1, 2));
                EXPECT_EQ(seen.spacePresses, 1);
            }
        }
    }
}

TEST_F(InputTest, TapsThatAreSlowOrFarApartCountSingly) {
    // The second tap comes 40 frames after the first, too late to join it. The third is soon
    // enough but 400 units away.
    Tap({500, 1500}, 40);
    Tap({500, 1500}, 5);
    Tap({900, 1500}, 5);
    EXPECT_THAT(watcher.steps.tapCounts, ElementsAre(1, 1, 1));
}

TEST_F(InputTest, AClaimedTouchIsHiddenFromTheGameAndStartsNoDoubleTap) {
    Time::SetScale(0); // so that no step sees it before the claim, as none does before a screen's
    InputFeed::Press({500, 1500});
    RunFrames();
    Input::Claim();
    Time::SetScale(1);
    RunFrames(3);
    // The claim hides the touch from Finger, while Pointer still reports it.
    EXPECT_TRUE(Input::Pointer());
    EXPECT_FALSE(Input::Finger());
    InputFeed::Release();
    RunFrames(3);
    EXPECT_THAT(watcher.steps.phases, IsEmpty());

    // This tap follows within a few frames at the same spot, and would count as 2 if the claimed
    // touch had been remembered as a tap.
    Tap({500, 1500}, 5);
    EXPECT_THAT(watcher.steps.tapCounts, ElementsAre(1));
}

TEST_F(InputTest, TapsMadeWhileTimeStoodStillDoNotReachLaterSteps) {
    // Frames go on at scale 0 but no step runs, so the tap waits unseen by steps. It has to be
    // dropped by the time they resume, not delivered late.
    Time::SetScale(0);
    Tap({500, 1500}, 30);
    Time::SetScale(1);
    RunFrames(5);
    EXPECT_THAT(watcher.steps.phases, IsEmpty());
}

} // namespace
} // namespace Testing
