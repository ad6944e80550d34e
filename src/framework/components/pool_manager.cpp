/*
 * Reuses objects through one queue per name, kept in the state of the run rather than in an
 * instance. Returned objects join at the back and are taken from the front, and a new one is made
 * when the queue yields none.
 */
#include "framework/components/pool_manager.h"

#include "framework/utilities/string_map.h"

#include <deque>

namespace Extensions::Ostrovane::Components {
namespace {

struct Idle {
    Handle<Object> object;
};

std::deque<Idle>& Available(std::string_view name) { return Entry(RunState<StringMap<std::deque<Idle>>>(), name); }

IPoolObject* TakeHead(std::deque<Idle>& queue) {
    // All that went with an earlier scene are dropped at once, or the pool would grow with every scene.
    while (!queue.empty() && !queue.front().object) queue.pop_front();
    if (queue.empty()) return nullptr;
    const Object* head = queue.front().object.Get();
    queue.pop_front();
    // A doomed head is dropped from the queue and gives null, so Take makes a new object instead.
    return head->IsDoomed() ? nullptr : head->Get<IPoolObject>();
}

} // namespace

void PoolManager::BackInPool(Object& object) {
    if (auto* pooled = object.Get<IPoolObject>()) {
        // Tests and sets the flag in one step, so a second return cannot queue the object twice
        // and hand it to two users.
        if (std::exchange(pooled->_inPool, true)) return;
        pooled->SetDisabled();
    }
    // Take looks under the template's name, so an object renamed while in use is not found there
    // again.
    Available(object.name).push_back({object});
}

IPoolObject* PoolManager::Take(Template source) {
    IPoolObject* pooled = TakeHead(Available(source.Name()));
    if (!pooled) pooled = Instantiate(source).Get<IPoolObject>();
    if (!pooled) return nullptr;
    pooled->_inPool = false;
    pooled->SetEnabled();
    return pooled;
}

void PoolManager::OnCreate() {
    if (!BecomeInstanceIfFirst()) RemoveNow();
}

} // namespace Extensions::Ostrovane::Components
