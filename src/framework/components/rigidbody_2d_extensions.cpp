/*
 * Saves a body's motion in a cache keyed by its handle when it is paused, and takes the entry out
 * again to restore it. The cache belongs to the run, and entries of destroyed bodies stay until a
 * later pause sweeps them out.
 */
#include "framework/components/rigidbody_2d_extensions.h"

#include <unordered_map>

namespace Extensions::Ostrovane::Components {
namespace {

constexpr std::size_t kFirstSweep = 64;

struct Motion {
    float Angular;
    float Drag;
    float Rotation;
    Vec2 Velocity;
};

struct Cache {
    std::unordered_map<Handle<RigidBody>, Motion> motions;
    std::size_t sweepAt = kFirstSweep;
};

} // namespace

void Rigidbody2DExtensions::Pause(RigidBody& body) {
    auto& [motions, sweepAt] = RunState<Cache>();
    // Only when the cache has doubled, so that pausing a whole field takes time in step with its size.
    if (motions.size() >= sweepAt) {
        std::erase_if(motions, [](const auto& entry) { return !entry.first; });
        // If 100 motions remain, the next sweep comes at 200; with few left, it waits for 64.
        sweepAt = std::max(kFirstSweep, 2 * motions.size());
    }
    // The motion is read before the body is switched off and made kinematic, so that what is saved
    // is the motion from before the pause.
    motions[body] = {body.AngularVelocity(), body.Drag(), body.Rotation(), body.Velocity()};
    body.SetSimulated(false);
    body.SetType(BodyType::Kinematic);
}

void Rigidbody2DExtensions::UnPause(RigidBody& body) {
    body.SetSimulated(true);
    body.SetType(BodyType::Dynamic);
    // Extracting removes the entry, so a second call finds nothing and leaves the current motion
    // alone.
    const auto saved = RunState<Cache>().motions.extract(body);
    if (!saved) return;
    const Motion& motion = saved.mapped();
    body.SetVelocity(motion.Velocity);
    body.SetAngularVelocity(motion.Angular);
    body.SetDrag(motion.Drag);
    body.SetRotation(motion.Rotation);
}

std::size_t Rigidbody2DExtensions::CacheSize() { return RunState<Cache>().motions.size(); }

} // namespace Extensions::Ostrovane::Components
