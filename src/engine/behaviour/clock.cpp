/*
 * Holds timers and per-tick observers weakly, and has each `Advance` gather what it will call into
 * a local list before calling it. What callbacks add or destroy therefore can't upset the loop.
 */
#include "engine/behaviour/clock.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"

#include <algorithm>

namespace Engine::Trees {

void Detail::CallEach(const std::vector<std::weak_ptr<const Callback>>& callbacks) {
    for (const auto& callback : callbacks) {
        // The lock keeps a callback alive until it returns, even if it drops its own subscription.
        if (const Subscription wanted = callback.lock()) Guarded(*wanted);
    }
}

Clock& Clock::Shared() { return RunState<Clock>(); }

void Clock::Advance(float seconds) {
    _now += seconds;

    std::vector<std::weak_ptr<const Callback>> round;
    for (const Timer& timer : _timers) {
        if (timer.due <= _now) round.push_back(timer.callback);
    }
    // Due timers leave before any callback runs. One that asks for `After(0)` at time 2.0 gets a
    // new timer due at 2.0, which waits for the next `Advance`.
    std::erase_if(_timers, [this](const Timer& timer) { return timer.due <= _now || timer.callback.expired(); });
    std::erase_if(_observers, [](const auto& observer) { return observer.expired(); });
    round.insert(round.end(), _observers.begin(), _observers.end());

    Detail::CallEach(round);
}

Subscription Clock::After(float seconds, Callback callback) {
    auto subscription = std::make_shared<const Callback>(std::move(callback));
    const double due = _now + seconds;
    // `upper_bound` puts a timer behind those with an equal due time, so they fire in the order
    // they were asked for.
    _timers.insert(std::ranges::upper_bound(_timers, due, {}, &Timer::due), {due, subscription});
    return subscription;
}

Subscription Clock::EachTick(Callback callback) {
    auto subscription = std::make_shared<const Callback>(std::move(callback));
    _observers.emplace_back(subscription);
    return subscription;
}

bool Clock::IsIdle() const {
    const auto expired = [](const auto& callback) { return callback.expired(); };
    return std::ranges::all_of(_timers, expired, &Timer::callback) && std::ranges::all_of(_observers, expired);
}

} // namespace Engine::Trees
