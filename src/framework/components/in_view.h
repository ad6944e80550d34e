#pragma once

#include "engine/core/component.h"

namespace Extensions::Ostrovane::Components {

/// Keeps the pictures below its object inside the camera's view, left and right, by drawing them shifted: the object
/// is the one that moves them, a child of what the game moves, and the game's own position stays where it is. One
/// that flies beside something else rebounds from the edge of the view instead of stopping at it, so that it stays in
/// sight beside what it flies with rather than behind it.
class InView final : public Engine::Component {
public:
    bool rebounds = false;
    /// The object whose pictures decide how far they reach, so that a second view over a part of them moves as the
    /// first does; its own when empty.
    Engine::Handle<Engine::Object> measured;

private:
    void OnFrame() override;
    /// How far the pictures reach to each side of the object, in units of the world.
    float HalfWidth() const;
};

} // namespace Extensions::Ostrovane::Components
