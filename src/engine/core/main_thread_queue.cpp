/*
 * Gathers actions under a mutex and runs them in the frame callback.
 */
#include "engine/core/main_thread_queue.h"

#include "engine/core/log.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> action) {
    const std::scoped_lock lock(_mutex);
    _actions.push_back(std::move(action));
}

void MainThreadQueue::OnFrame() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(_mutex);
        // Swapping lets actions run unlocked, so one may itself post without deadlock.
        due.swap(_actions);
    }
    for (const auto& action : due) Guarded(action);
}

} // namespace Engine
