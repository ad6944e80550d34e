/*
 * Registers the collider with the simulation while it is enabled, and measures its bounds afresh
 * on request.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation.h"

namespace Engine {

Rect Collider::Bounds() const { return Outline::Of(*this).Bounds(); }

void Collider::OnEnable() { Simulation::Get().Admit(*this); }

void Collider::OnDisable() { Simulation::Get().Dismiss(*this); }

} // namespace Engine
