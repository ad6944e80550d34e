#include "engine/core/run_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace Engine {
namespace {

struct LoudAtTheEnd {
    ~LoudAtTheEnd() { std::fputs("torn down", stderr); }
};

// The display's library ends the process from inside itself when its connection is lost. Tearing the engine's state
// down in the exit handlers would call back into that library and hang the process for good.
TEST(RunStateTest, IsLeftAloneByTheExitHandlers) {
    EXPECT_EXIT(
        {
            RunState<LoudAtTheEnd>();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^$");
}

TEST(RunStateTest, IsDroppedAtShutdown) {
    EXPECT_EXIT(
        {
            RunState<LoudAtTheEnd>();
            Detail::DropRunState();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "torn down");
}

} // namespace
} // namespace Engine
