#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class Tracked;

namespace Detail {

/// A place in the table of everything alive. A place is reused; its generation never is.
struct Ticket {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const Ticket&) const = default;
};

struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 0;
};

/// Outlives every run of the engine, so that a handle left from one run is empty in the next.
inline std::vector<Slot> slots(1);

/// While one exists, copying a handle to an enrolled original gives a handle to that original's copy. This is how the
/// parts of a copied object come to refer to each other.
class CopyScope {
public:
    CopyScope();
    ~CopyScope();
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

    /// For a copy that already exists.
    void Enrol(const Tracked& original, const Tracked& copy);
    /// For one that is about to be copy-constructed.
    void Enrol(const Tracked& original);

    static Ticket Translate(Ticket ticket) { return _current ? _current->Find(ticket) : ticket; }

private:
    Ticket Find(Ticket ticket) const;

    static inline CopyScope* _current = nullptr;
    std::unordered_map<std::uint32_t, std::pair<Ticket, Ticket>> _copies;
};

[[noreturn]] void ThrowEmptyHandle();

} // namespace Detail

/// The base of whatever a handle can refer to.
class Tracked {
public:
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    Tracked(const Tracked& original);
    ~Tracked() { Untrack(); }

    /// Empties every handle to this now, although its memory lives on.
    void Untrack();

private:
    template <class>
    friend class Handle;
    friend class Detail::CopyScope;

    Detail::Ticket _ticket;
};

/// A reference to an object or a component that reads as empty once its target is gone.
/// Reaching through an empty one throws, which ends the running callback and nothing else.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T& target) : _ticket(static_cast<const Tracked&>(target)._ticket) {}
    Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}
    Handle(const Handle& other) : _ticket(Detail::CopyScope::Translate(other._ticket)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : _ticket(other._ticket) {}
        Handle& operator=(const Handle&) = default;
        ~Handle() = default;

        T* Get() const { return static_cast<T*>(Target()); }
        explicit operator bool() const { return Target() != nullptr; }
        T* operator->() const { return &**this; }
        T& operator*() const {
            T* target = Get();
            if (!target) [[unlikely]]
                Detail::ThrowEmptyHandle();
            return *target;
        }

        /// Two handles made from the same target stay equal after it is gone.
        bool operator==(const Handle&) const = default;
        std::size_t Hash() const { return _ticket.index; }

    private:
        template <class>
        friend class Handle;

        Tracked* Target() const {
            const Detail::Slot& slot = Detail::slots[_ticket.index];
            return slot.generation == _ticket.generation ? slot.target : nullptr;
        }

        Detail::Ticket _ticket;
};

/// A callback that does nothing once its owner is gone. `action` is a member function of the owner, or any callable,
/// which may then safely capture `this`.
template <class T, class Action>
auto BindTo(T& owner, Action action) {
    return [handle = Handle<T>(owner), action = std::move(action)](auto&&... arguments) {
        T* alive = handle.Get();
        if (!alive) return;
        if constexpr (std::is_member_function_pointer_v<Action>) {
            std::invoke(action, *alive, std::forward<decltype(arguments)>(arguments)...);
        } else {
            action(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

/// Gives a component class its `Instance`, which is empty again once that component is gone.
template <class T>
class Singleton {
public:
    static Handle<T> Instance() { return _instance; }

protected:
    /// The newest one wins.
    void BecomeInstance() { _instance = static_cast<T&>(*this); }

    /// The first one wins: false when another is alive.
    bool BecomeInstanceIfFirst() {
        if (_instance) return false;
        BecomeInstance();
        return true;
    }

private:
    static inline Handle<T> _instance;
};

} // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>> {
    std::size_t operator()(const Engine::Handle<T>& handle) const noexcept { return handle.Hash(); }
};
