/*
 * Polls a condition at fixed steps until it holds, time and retries run out, or the wait is
 * stopped.
 */
#include "framework/components/timeout.h"

namespace Extensions::Ostrovane::Components {

bool Retries::Run() {
    Log::Info("[retries] begin retry left _times: {0}", _times);
    if (_times <= 0) return false;
    // Counted before the call, so a try that answers false is used up too.
    --_times;
    Log::Info("[retries] call retry function, left _times: {0}", _times);
    return _retryFunc();
}

Routine Timeout::Wrap(std::function<bool()> condition, std::function<void()> action, std::function<void()> error,
                      std::optional<Retries> retries) {
    // Set before the action, so that a Stop from within it still ends the wait.
    _running = true;
    Log::Info("[timeout] begin wait");
    action();
    for (float elapsed = 0; !condition() && _running;) {
        co_await Seconds(_step);
        if (elapsed < _max) {
            elapsed += _step;
            continue;
        }
        // A retry that answers false ends the wait even when tries are left.
        if (!retries || !retries->Run()) break;
        Log::Info("[timeout] retry the same function");
        elapsed = 0;
    }
    if (_running && condition()) {
        action();
    } else if (_running && error) {
        error();
    }
    Log::Info("[timeout] done wait");
}

} // namespace Extensions::Ostrovane::Components
