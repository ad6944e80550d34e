/*
 * Binds a method to its owner and hides both types, so that listeners of unrelated classes fit in
 * one list. The constructor keeps a handle to the owner, the raw bits of the method pointer and
 * the Call made for those exact types. A call checks the handle first; Call then restores the
 * method and unwraps the event's data for it. The bits also make two listeners comparable.
 */
#pragma once

#include "framework/framework.h"

#include <any>
#include <array>
#include <bit>
#include <string>
#include <string_view>
#include <type_traits>

namespace Extensions::Ostrovane::Common {

/// A method bound to its owner: a small value that, unlike a `std::function`, can be compared.
class Listener {
public:
    // `Class` is deduced from the method alone, so an owner of a derived class converts to the one
    // that declares the method. The cast to bits compiles only if the method pointer is as large
    // as one of `Tracked`.
    template <class Class, class Method>
    Listener(std::type_identity_t<Class>& owner, Method Class::*method)
        : _owner(owner), _method(std::bit_cast<MethodBits>(method)), _call(&Call<Class, Method>) {}

    bool IsAlive() const { return static_cast<bool>(_owner); }

    /// Does nothing once the owner is gone.
    void operator()(const std::any& data) const {
        if (Tracked* owner = _owner.Get()) _call(*owner, _method, data);
    }

    bool operator==(const Listener& other) const { return _owner == other._owner && _method == other._method; }

private:
    using MethodBits = std::array<std::uintptr_t, sizeof(void (Tracked::*)()) / sizeof(std::uintptr_t)>;

    // Used only inside `decltype`, to find the parameter's bare type: `const std::string&` gives
    // `std::string`. The overload below does the same for const methods.
    template <class Result, class Class, class Argument>
    static std::type_identity<std::remove_cvref_t<Argument>> ArgumentOf(Result (Class::*)(Argument));
    template <class Result, class Class, class Argument>
    static std::type_identity<std::remove_cvref_t<Argument>> ArgumentOf(Result (Class::*)(Argument) const);

    template <class Class, class Method>
    static void Call(Tracked& owner, const MethodBits& bits, const std::any& data) {
        const auto method = std::bit_cast<Method Class::*>(bits);
        // Valid because the constructor took a `Class&` and stored the matching Call along with
        // it.
        auto& target = static_cast<Class&>(owner);
        // A method without parameters is called whatever the event carries, with no check of the
        // data's type.
        if constexpr (std::is_invocable_v<Method Class::*, Class&>) {
            (target.*method)();
        } else {
            (target.*method)(Unwrap<typename decltype(ArgumentOf(method))::type>(data));
        }
    }

    template <class T>
    static decltype(auto) Unwrap(const std::any& data) {
        if constexpr (std::is_same_v<T, std::any>) {
            return data;
        } else if constexpr (std::is_same_v<T, std::string_view>) {
            // The view points into the event's own string, so a listener that keeps the text
            // beyond the call must copy it.
            return Unwrap<std::string>(data);
        } else {
            // The type must match exactly, as `any_cast` converts nothing: an event emitted with
            // an `int` does not reach a method that takes a `float`, but throws.
            const T* value = std::any_cast<T>(&data);
            if (!value) ThrowMismatch(typeid(T), data.type());
            return *value;
        }
    }

    [[noreturn]] static void ThrowMismatch(const std::type_info& expected, const std::type_info& given);

    Handle<Tracked> _owner;
    MethodBits _method;
    void (*_call)(Tracked&, const MethodBits&, const std::any&);
};

} // namespace Extensions::Ostrovane::Common
