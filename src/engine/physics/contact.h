#pragma once

#include "engine/physics/layers.h"

#include <algorithm>
#include <array>
#include <compare>

namespace Engine {

/// For each layer, those that it meets.
using LayerTable = std::array<LayerMask, kLayerCount>;

/// Two colliders that touch, by their places in the simulation. Contacts are delivered in their sorted order.
struct Contact {
    enum class Kind { Collision, Trigger };

    Contact(int one, int other, Kind contactKind)
        : first(std::min(one, other)), second(std::max(one, other)), kind(contactKind) {}

    auto operator<=>(const Contact&) const = default;

    int first;
    int second;
    Kind kind;
};

} // namespace Engine
