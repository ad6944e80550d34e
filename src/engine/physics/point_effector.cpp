/*
 * Has the simulation apply the effector in its steps while it is enabled.
 */
#include "engine/physics/point_effector.h"

#include "engine/physics/simulation.h"

namespace Engine {

void PointEffector::OnEnable() { Simulation::Get().Admit(*this); }

void PointEffector::OnDisable() { Simulation::Get().Dismiss(*this); }

} // namespace Engine
