#pragma once

#include "engine/core/object.h"
#include "engine/runtime.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Testing {

/// Keeps what is logged while it exists.
class LogRecorder : public Engine::Tracked {
public:
    LogRecorder() { Listen(); }

    /// The log goes with the engine, so this is needed again for each further run.
    void Listen();

    /// The error lines since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    /// Of every level.
    std::vector<std::string> lines;

private:
    std::vector<std::string> _errors;
};

/// A JSON array nested far deeper than any file or reply may be: deep enough that walking it without a limit ends the
/// program.
inline std::string NestedTooDeep(std::size_t depth = 200000) {
    return std::string(depth, '[') + std::string(depth, ']');
}

/// A bare running engine, without a platform or a scene. An error line that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override;

    void RunFrames(int count = 1);
    /// Real seconds.
    void RunSeconds(float seconds);

    Engine::Runtime runtime{{.assets = SHARDVANE_ASSETS_DIR, .seed = 1}};
    LogRecorder log;
};

} // namespace Testing
