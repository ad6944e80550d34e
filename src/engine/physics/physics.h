#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

#include <initializer_list>
#include <vector>

namespace Engine {

/// The rules that hold for every body and collider, and questions about all of them.
class Physics {
public:
    static constexpr Vec2 kDefaultGravity{0, -9.81f};

    /// A row of the layer table. Meeting is mutual, so each pair of layers is named once.
    struct Meeting {
        int layer;
        LayerMask meets;
    };

    /// From now on only these layers make contacts. Until a table is given, every layer meets every layer.
    static void SetLayerTable(std::initializer_list<Meeting> table);

    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    /// The live colliders on those layers, solid or trigger, that touch the circle where they stand now; the oldest
    /// object's first.
    static std::vector<Handle<Collider>> Overlap(Vec2 point, float radius, LayerMask layers = kAllLayers);
};

} // namespace Engine
