/*
 * Formats messages and emits them through a signal kept in the run state.
 */
#include "engine/core/log.h"

#include "engine/core/run_state.h"

namespace Engine {
namespace {
struct LogState {
    Signal<LogLevel, std::string_view> messageReceived;
};
} // namespace

Signal<LogLevel, std::string_view>& Log::MessageReceived() { return RunState<LogState>().messageReceived; }

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    // The formatted text lasts only for this statement; a listener keeping it must copy it.
    MessageReceived().Emit(level, fmt::vformat(format, arguments));
}

} // namespace Engine
