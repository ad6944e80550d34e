#pragma once

#include "framework/common/listening_component.h"
#include "game/game.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace Shardvane {

class IGameObject {
public:
    virtual void Stop() = 0;
    virtual void Dispose() = 0;
    virtual void Continue() = 0;

protected:
    ~IGameObject() = default;
};

class BaseGameObjectCollection;

/// Something on the field, which the battle pauses, resumes, resets and clears away through its collection.
/// It joins that when it is first enabled; a class whose `OnEnable` does not call this one's stays out of reach.
class BaseGameObject : public ListeningComponent, public IGameObject {
public:
    /// The collection of those that name no other.
    static BaseGameObjectCollection& Objects();

    /// Also while the battle is paused.
    bool IsActive() const { return _isActive; }
    /// Its object's instance id in decimal: the name of a crystal's death event.
    std::string ID() const { return std::to_string(Owner().InstanceId()); }

    virtual BaseGameObjectCollection& Storage() const { return Objects(); }

    /// Ends its recorded routines, then returns it to the pool if it is an `IPoolObject`, or destroys its object.
    void Dispose() override;
    /// The battle pauses.
    void Stop() override {}
    /// The battle resumes.
    void Continue() override {}
    /// A new level begins.
    virtual void New() {}

    virtual void SetEnabled() { Owner().SetActive(true); }
    virtual void SetDisabled() { Owner().SetActive(false); }

protected:
    void OnEnable() override;
    void OnDisable() override { _isActive = false; }

    /// Starts a routine and records it for `Dispose` to end.
    RoutineHandle StartUntilDisposed(Routine routine);

private:
    std::vector<RoutineHandle> _routines;
    bool _isActive = false;
    bool _isDestroyed = false;
};

/// Battle objects in the order in which they joined, each at most once.
class BaseGameObjectCollection {
public:
    using Items = std::vector<Handle<BaseGameObject>>;

    /// False when it is a member already.
    bool Add(BaseGameObject& item);
    void Remove(BaseGameObject& item);
    void Clear();
    /// Drops the entries of objects that were destroyed without being disposed.
    void ForgetDestroyed();

    std::size_t Count() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    /// Entries may be empty.
    Items::const_iterator begin() const { return _items.begin(); }
    Items::const_iterator end() const { return _items.end(); }

    /// A new collection of the members that are active now.
    BaseGameObjectCollection Active() const;

    /// Calls `action` with each member that is a `T`, first to last. It is free to add and remove members.
    template <class T = BaseGameObject, class Action>
    void ForEach(Action action) const {
        for (const auto& item : Items(_items)) {
            if (auto* member = dynamic_cast<T*>(item.Get())) std::invoke(action, *member);
        }
    }

    void New() const { ForEach(&BaseGameObject::New); }
    void Stop() const { ForEach(&BaseGameObject::Stop); }
    void Continue() const { ForEach(&BaseGameObject::Continue); }
    /// Last to first.
    void Dispose();

private:
    Items _items;
    std::unordered_set<Handle<BaseGameObject>> _members;
};

} // namespace Shardvane
