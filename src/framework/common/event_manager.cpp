/*
 * Keeps a list of listeners for each event name and calls them when that event is emitted. Since
 * registering, removing and sweeping all change lists through Unshared, a listener may do any of
 * these during an emission without disturbing the walk. Listeners whose owners are gone are
 * skipped when called, and are cleared out by a sweep that registrations trigger.
 */
#include "framework/common/event_manager.h"

#include <algorithm>

namespace Extensions::Ostrovane::Common {
namespace {

// A count above one means that an emission still holds the list. The entry then gets a copy to
// change, and the old list lives until the emission lets go. The count is exact only while a
// single thread uses the bus.
template <class List>
List& Unshared(std::shared_ptr<List>& list) {
    if (list.use_count() > 1) list = std::make_shared<List>(*list);
    return *list;
}

} // namespace

void EventManager::StartListening(std::string_view eventName, const Listener& listener) {
    if (!Exists()) return;
    EventManager& bus = Instance();
    auto& list = Entry(bus._events, eventName);
    if (!list) list = std::make_shared<ListenerList>();
    // Duplicates are kept: a listener registered twice is called twice.
    Unshared(list).push_back(listener);
    if (--bus._registrationsUntilSweep == 0) bus.Sweep();
}

void EventManager::StopListening(std::string_view eventName, const Listener& listener) {
    if (!Exists()) return;
    auto& events = Instance()._events;
    if (const auto entry = events.find(eventName); entry != events.end()) std::erase(Unshared(entry->second), listener);
}

std::size_t EventManager::ListenerCount() {
    if (!Exists()) return 0;
    std::size_t count = 0;
    for (const auto& [name, list] : Instance()._events) count += std::ranges::count_if(*list, &Listener::IsAlive);
    return count;
}

std::size_t EventManager::NameCount() { return Exists() ? Instance()._events.size() : 0; }

EventManager& EventManager::Instance() {
    if (!Exists()) throw MissingEventManagerException();
    return *Singleton::Instance();
}

void EventManager::Deliver(std::string_view eventName, const std::any& data) {
    if (!Exists()) return;
    if (Emitted().Count() > 0) Emitted().Emit(eventName);

    const auto& events = Instance()._events;
    const auto entry = events.find(eventName);
    if (entry == events.end()) return;
    // This copy of the pointer raises the count that Unshared looks at, and keeps the list alive
    // even if a listener's registration sets off a sweep that erases the name.
    const std::shared_ptr<const ListenerList> listeners = entry->second;
    for (const Listener& listener : *listeners) listener(data);
}

void EventManager::OnCreate() {
    if (!BecomeInstanceIfFirst()) return Owner().DestroyNow();
    Owner().KeepAcrossScenes();
}

void EventManager::Sweep() {
    for (auto& [name, list] : _events) std::erase_if(Unshared(list), std::not_fn(&Listener::IsAlive));
    // Has to follow the removal above, which is what empties lists. StopListening leaves its empty
    // ones for this step too.
    std::erase_if(_events, [](const auto& entry) { return entry.second->empty(); });
    // As many registrations pay for the next sweep as it has listeners to look at.
    _registrationsUntilSweep = std::max(kFirstSweep, ListenerCount());
}

} // namespace Extensions::Ostrovane::Common
