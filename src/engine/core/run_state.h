#pragma once

#include <memory>

namespace Engine {

namespace Detail {
void DropAtShutdown(void (*drop)());
/// Drops all run-wide state, the newest first.
void DropRunState();
} // namespace Detail

/// The one `T` of the running engine: made on first use and dropped at shutdown. Whatever would be a mutable static
/// lives here instead, so that one process can start the game, shut it down and start it afresh.
template <class T>
T& RunState() {
    static constinit std::unique_ptr<T> state;
    if (!state) [[unlikely]] {
        state = std::make_unique<T>();
        Detail::DropAtShutdown([] { state.reset(); });
    }
    return *state;
}

} // namespace Engine
