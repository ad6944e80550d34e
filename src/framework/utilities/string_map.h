#pragma once

#include "framework/framework.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Extensions::Ostrovane::Utilities {

struct StringHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// A hash table by text that is searched without making a string of the key.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

/// The value under `key`, which is entered first when it is new.
template <class Value>
Value& Entry(StringMap<Value>& map, std::string_view key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : map[std::string(key)];
}

} // namespace Extensions::Ostrovane::Utilities
