#pragma once

#include "framework/framework.h"

namespace Extensions::Ostrovane::Utilities {

class CollectionExtensions {
public:
    /// The entries whose value is not null. Values that cannot be null all stay.
    template <class Map>
    static Map WithoutNullKeys(Map map) {
        using Value = typename Map::mapped_type;
        if constexpr (!std::is_scalar_v<Value> || std::is_pointer_v<Value>) {
            if constexpr (std::is_constructible_v<bool, Value>) {
                erase_if(map, [](const auto& entry) { return !entry.second; });
            }
        }
        return map;
    }
};

} // namespace Extensions::Ostrovane::Utilities
