/*
 * Pairs each registration with its removal, which owns a copy of the name because the view may not
 * last that long.
 */
#include "framework/common/listening_component.h"

namespace Extensions::Ostrovane::Common {

void ListeningComponent::ListenWhileEnabled(std::string_view eventName, const Listener& listener) {
    EventManager::StartListening(eventName, listener);
    UndoOnDisable([name = std::string(eventName), listener] { EventManager::StopListening(name, listener); });
}

} // namespace Extensions::Ostrovane::Common
