#pragma once

#include "framework/common/event_manager.h"

namespace Extensions::Ostrovane::Common {

/// A component that listens to the bus.
class ListeningComponent : public Component {
protected:
    /// Call it in `OnEnable`: the listener is removed again when the component is disabled.
    template <class Class, class Method>
    void ListenWhileEnabled(std::string_view eventName, Method Class::*method) {
        ListenWhileEnabled(eventName, Listener(static_cast<Class&>(*this), method));
    }

private:
    void ListenWhileEnabled(std::string_view eventName, const Listener& listener);
};

} // namespace Extensions::Ostrovane::Common
