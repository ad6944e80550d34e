#pragma once

#include "engine/core/object.h"
#include "engine/physics/layers.h"

namespace Engine {

/// Draws dynamic bodies towards its object, or drives them away. It needs no collider and ignores the layer table.
class PointEffector final : public Component {
public:
    static constexpr bool kCopyable = true;

    explicit PointEffector(float reach = 1, float acceleration = 0, LayerMask affected = kAllLayers)
        : radius(reach), strength(acceleration), layers(affected) {}

    /// It reaches the bodies whose centres are this near. Scaled with the object, as a circle collider is.
    float radius;
    /// An acceleration, the same for every mass and at every distance, to be compared with gravity's 9.81. Positive
    /// attracts and negative repels.
    float strength;
    LayerMask layers;
    /// Slows the bodies within reach as their own drag would, so that they gather and do not orbit.
    float drag = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
