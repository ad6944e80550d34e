/*
 * Records log lines for the tests, keeping errors a second time on their own, and advances the
 * engine by whole frames.
 */
#include "support/engine_test.h"

namespace Testing {

using namespace Engine;

void LogRecorder::Listen() {
    Log::MessageReceived().Connect(*this, [this](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == LogLevel::Error) _errors.emplace_back(line);
    });
}

EngineTest::~EngineTest() { EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()); }

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) runtime.RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    // lround takes the nearest whole frame, where a bare cast would drop the fraction.
    RunFrames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

} // namespace Testing
