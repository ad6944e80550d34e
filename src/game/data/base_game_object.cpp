/*
 * Carries a field object from its first enabling to its disposal. Enabling enters it into its
 * collection, and disposing ends its routines before the object is pooled or destroyed. A
 * collection pairs a vector, which keeps the order, with a set, which answers membership, so every
 * change must touch both.
 */
#include "game/data/base_game_object.h"

#include "framework/components/pool_manager.h"

namespace Shardvane {

BaseGameObjectCollection& BaseGameObject::Objects() { return RunState<BaseGameObjectCollection>(); }

void BaseGameObject::Dispose() {
    for (const RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();

    // Pooled objects skip the flag, since each reuse can end in another disposal. For the rest it
    // makes a second call destroy nothing.
    if (dynamic_cast<IPoolObject*>(this)) {
        PoolManager::BackInPool(Owner());
    } else if (!std::exchange(_isDestroyed, true)) {
        Storage().Remove(*this);
        Owner().Destroy();
    }
}

void BaseGameObject::OnEnable() {
    _isActive = true;
    Storage().Add(*this);
}

RoutineHandle BaseGameObject::StartUntilDisposed(Routine routine) {
    // Finished routines are dropped at each start, so the list does not grow without end.
    std::erase_if(_routines, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    RoutineHandle started = StartRoutine(std::move(routine));
    _routines.push_back(started);
    return started;
}

bool BaseGameObjectCollection::Add(BaseGameObject& item) {
    const bool isNew = _members.insert(item).second;
    if (isNew) _items.emplace_back(item);
    return isNew;
}

void BaseGameObjectCollection::Remove(BaseGameObject& item) {
    if (_members.erase(item) > 0) std::erase(_items, Handle(item));
}

void BaseGameObjectCollection::Clear() {
    _items.clear();
    _members.clear();
}

void BaseGameObjectCollection::ForgetDestroyed() {
    const auto isGone = [](const Handle<BaseGameObject>& item) { return !item; };
    std::erase_if(_items, isGone);
    std::erase_if(_members, isGone);
}

BaseGameObjectCollection BaseGameObjectCollection::Active() const {
    BaseGameObjectCollection active;
    for (const auto& item : _items) {
        if (item && item->IsActive()) active.Add(*item);
    }
    return active;
}

void BaseGameObjectCollection::Dispose() {
    ForgetDestroyed();
    // Walks a reversed copy, because disposing a member may remove it from `_items`.
    for (const auto& item : Items(_items.rbegin(), _items.rend())) {
        if (item) item->Dispose();
    }
}

} // namespace Shardvane
