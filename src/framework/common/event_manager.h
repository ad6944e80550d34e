#pragma once

#include "framework/common/listener.h"
#include "framework/utilities/string_map.h"

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Extensions::Ostrovane::Common {

struct E {
    /// The argument of an event that carries no data.
    static constexpr std::nullptr_t NOTHING = nullptr;
};

class MissingEventManagerException : public std::logic_error {
public:
    MissingEventManagerException()
        : std::logic_error("EventManager should be added to the LoadingScene before to start using it") {}
};

/// The bus through which the game's parts talk without knowing each other. While none exists, it all does nothing.
///
/// A listener is a method that takes nothing, the very type that the event is emitted with, or `const std::any&`.
/// Every kind of text travels as `std::string`, which a listener may also take as `std::string_view`.
class EventManager final : public Component, private Singleton<EventManager> {
public:
    template <class Class, class Method>
    static void StartListening(std::string_view eventName, std::type_identity_t<Class>& owner, Method Class::*method) {
        StartListening(eventName, Listener(owner, method));
    }
    static void StartListening(std::string_view eventName, const Listener& listener);

    /// Removes every registration of that method of that owner.
    template <class Class, class Method>
    static void StopListening(std::string_view eventName, std::type_identity_t<Class>& owner, Method Class::*method) {
        StopListening(eventName, Listener(owner, method));
    }
    static void StopListening(std::string_view eventName, const Listener& listener);

    /// Calls, in order, those who were listening when it began and still exist. An exception ends the emission.
    static void EmitEvent(std::string_view eventName, std::nullptr_t = E::NOTHING) { Deliver(eventName, {}); }

    template <class T>
    static void EmitEvent(std::string_view eventName, const T& data) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            Deliver(eventName, std::string(std::string_view(data)));
        } else {
            Deliver(eventName, data);
        }
    }

    /// For tools: tells the name of every event just before it is delivered, also when nobody listens.
    static Signal<std::string_view>& Emitted() { return RunState<Tap>().emitted; }
    /// Registrations whose owners exist.
    static std::size_t ListenerCount();
    static std::size_t NameCount();

private:
    friend class Singleton<EventManager>;

    using ListenerList = std::vector<Listener>;

    struct Tap {
        Signal<std::string_view> emitted;
    };

    static constexpr std::size_t kFirstSweep = 256;

    static EventManager& Instance();
    static bool Exists() { return static_cast<bool>(Singleton::Instance()); }
    static void Deliver(std::string_view eventName, const std::any& data);

    void OnCreate() override;
    /// Forgets the listeners of destroyed owners, and the names that are left without any.
    void Sweep();

    /// An emission shares the list that it walks; a change to a shared list is made on a copy.
    StringMap<std::shared_ptr<ListenerList>> _events;
    std::size_t _registrationsUntilSweep = kFirstSweep;
};

} // namespace Extensions::Ostrovane::Common
