#pragma once

#include "framework/framework.h"

#include <functional>
#include <optional>

namespace Extensions::Ostrovane::Components {

/// A function that may be tried a limited number of times.
class Retries {
public:
    static constexpr int MAX_TIMES = 2;

    static bool VoidFunc() { return true; }

    explicit Retries(std::function<bool()> retryFunc = {}, int times = MAX_TIMES)
        : _retryFunc(retryFunc ? std::move(retryFunc) : VoidFunc), _times(times) {}

    /// The function's answer; false, without calling it, once the tries are used up.
    bool Run();

private:
    std::function<bool()> _retryFunc;
    int _times;
};

/// Waits a limited time for something to come true. It must outlive its routine.
class Timeout {
public:
    /// Seconds: the longest wait, and the time between two looks.
    Timeout(float max, float step) : _max(max), _step(step) {}

    /// Calls `action`, waits for the condition, and then calls `action` again if it came true or `error` if it did not.
    /// Each successful retry starts the wait anew.
    Routine Wrap(std::function<bool()> condition, std::function<void()> action, std::function<void()> error = {},
                 std::optional<Retries> retries = {});
    /// Ends the wait with neither call.
    void Stop() { _running = false; }

private:
    float _max;
    float _step;
    bool _running = false;
};

} // namespace Extensions::Ostrovane::Components
