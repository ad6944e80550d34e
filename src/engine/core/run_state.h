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
namespace Detail {
/// Holds a value that the exit handlers leave alone. A device library may end the process from inside itself, as
/// the display's does when its connection is lost; tearing the engine's state down then would call back into it.
template <class T>
union Undying {
    constexpr Undying() : value() {}
    ~Undying() {}
    T value;
};
} // namespace Detail

template <class T>
T& RunState() {
    static constinit Detail::Undying<std::unique_ptr<T>> state;
    if (!state.value) [[unlikely]] {
        state.value = std::make_unique<T>();
        Detail::DropAtShutdown([] { state.value.reset(); });
    }
    return *state.value;
}

} // namespace Engine
