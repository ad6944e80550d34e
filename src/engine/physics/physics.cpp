/*
 * Passes rules and questions on to the simulation, which holds the state.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"

namespace Engine {

void Physics::SetLayerTable(std::initializer_list<Meeting> table) {
    LayerTable& layers = Simulation::Get().layers;
    // Cleared first, so layers that the new table does not mention meet nothing.
    layers = {};
    for (const auto& [layer, meets] : table) {
        layers.at(layer) |= meets;
        for (int other = 0; other < kLayerCount; ++other) {
            // Mirrors the row: layer 2 meeting 5 also sets bit 2 in row 5.
            if (meets & MaskOf(other)) layers[other] |= MaskOf(layer);
        }
    }
}

Vec2 Physics::Gravity() { return Simulation::Get().gravity; }

void Physics::SetGravity(Vec2 gravity) { Simulation::Get().gravity = gravity; }

std::vector<Handle<Collider>> Physics::Overlap(Vec2 point, float radius, LayerMask layers) {
    return Simulation::Get().Overlap({point, Vec2(std::max(radius, 0.0f))}, layers);
}

} // namespace Engine
