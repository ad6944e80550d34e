#pragma once

#include "engine/physics/rigid_body.h"
#include "framework/framework.h"

namespace Extensions::Ostrovane::Components {

/// Freezes a body, and later gives it back exactly the motion it had.
class Rigidbody2DExtensions {
public:
    /// Leaves it kinematic and not simulated. A second pause replaces the saved motion.
    static void Pause(RigidBody& body);
    /// Leaves it dynamic and simulated. One that was not paused keeps whatever motion it has.
    static void UnPause(RigidBody& body);

    /// The motions being kept, those of destroyed bodies that have not been forgotten yet included.
    static std::size_t CacheSize();
};

} // namespace Extensions::Ostrovane::Components
