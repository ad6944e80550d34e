#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

/// The declared names of an `enum class`, read from the compiler so that no table can fall out of step with it.
/// Covers the values from -1 to 47.
namespace Engine {
namespace Detail {

inline constexpr int kLowestEnumValue = -1;
inline constexpr int kEnumValueRange = 49;

/// The signature ends in "Value = Scope::NAME]" for a declared value and in "Value = (Scope)7]" for any other.
template <auto Value>
constexpr auto DeclaredName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    signature.remove_prefix(signature.find_last_of(":)") + 1);
    const bool isNumber = signature.front() == '-' || (signature.front() >= '0' && signature.front() <= '9');
    return isNumber ? std::string_view() : signature;
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{DeclaredName<static_cast<Enum>(Index + kLowestEnumValue)>()...};
}
(std::make_integer_sequence<int, kEnumValueRange>());

} // namespace Detail

/// Empty for a value without a name.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr std::string_view NameOf(Enum value) {
    const long long index = static_cast<long long>(value) - Detail::kLowestEnumValue;
    return index >= 0 && index < Detail::kEnumValueRange ? Detail::kEnumNames<Enum>[index] : std::string_view();
}

/// Every declared value, in ascending order.
template <class Enum>
inline constexpr auto kValuesOf = [] {
    constexpr std::size_t kCount = [] {
        std::size_t count = 0;
        for (const std::string_view name : Detail::kEnumNames<Enum>) count += name.empty() ? 0 : 1;
        return count;
    }();
    std::array<Enum, kCount> values{};
    for (int index = 0, count = 0; index < Detail::kEnumValueRange; ++index) {
        if (!Detail::kEnumNames<Enum>[index].empty()) {
            values[count++] = static_cast<Enum>(index + Detail::kLowestEnumValue);
        }
    }
    return values;
}();

template <class Enum>
constexpr std::optional<Enum> ValueNamed(std::string_view name) {
    for (const Enum value : kValuesOf<Enum>) {
        if (NameOf(value) == name) return value;
    }
    return std::nullopt;
}

} // namespace Engine
