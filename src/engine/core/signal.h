#pragma once

#include "engine/core/handle.h"

#include <functional>
#include <vector>

namespace Engine {

/// A notification with any number of receivers, each of which goes with its owner.
template <class... Arguments>
class Signal {
public:
    /// `action` is a member function of the owner, or any callable.
    template <class T, class Action>
    void Connect(T& owner, Action action) {
        std::erase_if(_receivers, [](const Receiver& receiver) { return !receiver.owner; });
        _receivers.push_back({Handle<const Tracked>(owner), BindTo(owner, std::move(action))});
    }

    /// Removes all of that owner's receivers.
    void Disconnect(const Tracked& owner) {
        std::erase_if(_receivers, [gone = Handle(owner)](const Receiver& receiver) { return receiver.owner == gone; });
    }

    /// Calls the receivers that were connected when the call began, in order.
    void Emit(Arguments... arguments) const {
        for (const Receiver& receiver : std::vector(_receivers)) receiver.action(arguments...);
    }

    std::size_t Count() const { return _receivers.size(); }

private:
    struct Receiver {
        Handle<const Tracked> owner;
        std::function<void(Arguments...)> action;
    };

    std::vector<Receiver> _receivers;
};

} // namespace Engine
