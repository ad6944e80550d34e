#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine::Trees {

using Callback = std::function<void()>;

/// Owns a callback that a clock or a blackboard will call; dropping it cancels the call. Either side may go first.
using Subscription = std::shared_ptr<const Callback>;

namespace Detail {
/// Calls those that are still wanted when their turn comes. Any of them may destroy whatever kept the list.
void CallEach(const std::vector<std::weak_ptr<const Callback>>& callbacks);
} // namespace Detail

/// The time of a behaviour tree. It moves only when it is advanced, so a tree whose clock is left alone is frozen.
/// What is asked of it during a tick begins with the next.
class Clock {
public:
    /// The one that the engine advances by the frame time, every frame.
    static Clock& Shared();

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    /// One tick: fires the timers that are due, earliest first, and then calls the per-tick observers.
    void Advance(float seconds);

    [[nodiscard]] Subscription After(float seconds, Callback callback);
    [[nodiscard]] Subscription EachTick(Callback callback);

    /// Nothing is waiting on it.
    bool IsIdle() const;

private:
    struct Timer {
        double due;
        std::weak_ptr<const Callback> callback;
    };

    double _now = 0;
    std::vector<Timer> _timers; // earliest first
    std::vector<std::weak_ptr<const Callback>> _observers;
};

} // namespace Engine::Trees
