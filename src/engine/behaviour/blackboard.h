#pragma once

#include "engine/behaviour/clock.h"

#include <any>
#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine::Trees {

/// The type under which a blackboard keeps a `T`: every text is a `std::string` and every fraction a `float`.
template <class T>
using Stored = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string,
                                  std::conditional_t<std::is_floating_point_v<T>, float, T>>;

/// What a behaviour tree knows, by key: flags, numbers, texts, dates, vectors, handles, templates.
/// A value can be read as soon as it is stored, but observers hear of the change only at the clock's next tick.
class Blackboard {
public:
    explicit Blackboard(Clock& clock = Clock::Shared()) : _clock(clock) {}
    Blackboard(const Blackboard&) = delete;
    Blackboard& operator=(const Blackboard&) = delete;

    bool Has(std::string_view key) const { return _values.contains(key); }

    /// The type's default for a missing key. Throws when the key holds another type.
    template <class T>
    T Get(std::string_view key) const {
        const auto found = _values.find(key);
        if (found == _values.end()) return T{};
        const T* value = std::any_cast<T>(&found->second);
        if (!value) ThrowWrongType(key);
        return *value;
    }

    /// Storing what is already there is no change.
    template <std::equality_comparable T>
    void Set(std::string_view key, T value) { // NOLINT(performance-unnecessary-value-param): moved when stored as it is
        static_assert(!std::is_pointer_v<Stored<T>>, "store a handle");
        Stored<T> fresh(std::move(value));
        std::any& slot = _values[std::string(key)];
        if (const auto* old = std::any_cast<Stored<T>>(&slot); old && *old == fresh) return;
        slot = std::move(fresh);
        NoteChange(key);
    }

    /// Calls back once for each tick before which any of the keys has changed, in the order of subscription.
    [[nodiscard]] Subscription Observe(std::vector<std::string> keys, Callback callback);

private:
    struct Observer {
        std::vector<std::string> keys;
        std::weak_ptr<const Callback> callback;
    };

    void NoteChange(std::string_view key);
    void Notify();
    [[noreturn]] static void ThrowWrongType(std::string_view key);

    Clock& _clock;
    std::map<std::string, std::any, std::less<>> _values;
    std::vector<Observer> _observers;
    std::vector<std::string> _changed;
    Subscription _notification;
};

} // namespace Engine::Trees
