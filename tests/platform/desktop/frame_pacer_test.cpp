/*
 * Feeds a FramePacer made-up display intervals and checks how many game frames it releases. Each
 * test starts a new pacer, because an answer depends on the time that earlier calls left over.
 */
#include "platform/desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Platform::FramePacer;
using Seconds = FramePacer::Duration;

TEST(FramePacerTest, SixtyFramesASecondOnAnyDisplay) {
    for (const int rate : {24, 30, 50, 60, 75, 144, 240}) {
        FramePacer pacer;
        int frames = 0;
        // At 24 Hz the 240 calls must average 2.5 frames, at 240 Hz the 2400 calls only one in
        // four.
        for (int refresh = 0; refresh < rate * 10; ++refresh) frames += pacer.FramesDue(Seconds(1.0 / rate));
        EXPECT_NEAR(frames, 600, 1) << rate << " Hz";
    }
}

TEST(FramePacerTest, TheFirstFrameIsDueAtOnceAndTheNextAFrameLater) {
    FramePacer pacer;
    EXPECT_EQ(pacer.FramesDue(Seconds(0)), 1);
    EXPECT_EQ(pacer.FramesDue(Seconds(0.5 / 60)), 0);
    EXPECT_EQ(pacer.FramesDue(Seconds(0.5 / 60)), 1);
}

TEST(FramePacerTest, AJitteryDisplayAtSixtyGetsOneFrameEachTime) {
    FramePacer pacer;
    ASSERT_EQ(pacer.FramesDue(Seconds(0)), 1);
    for (int refresh = 0; refresh < 600; ++refresh) {
        ASSERT_EQ(pacer.FramesDue(Seconds(1.0 / 60 + (refresh % 2 ? 0.002 : -0.002))), 1);
    }
}

TEST(FramePacerTest, ALongStallCountsAsOneFrame) {
    FramePacer pacer;
    ASSERT_EQ(pacer.FramesDue(Seconds(0)), 1);
    EXPECT_EQ(pacer.FramesDue(Seconds(30)), 1);
    EXPECT_EQ(pacer.FramesDue(Seconds(0)), 0);
    // The extra microsecond keeps rounding from leaving the sum just short of the due time.
    EXPECT_EQ(pacer.FramesDue(pacer.UntilNextFrame() + Seconds(1e-6)), 1);
}

} // namespace
} // namespace Testing
