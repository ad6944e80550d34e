#pragma once

#include "engine/core/component.h"

#include <span>

namespace Engine {

class Painter;

/// From the back to the front. `NameOf` and `ValueNamed` give and take their names.
enum class SortingLayer { Background, Default, Gameplay, Screens, Guide, Overlay };

/// A component that is seen while it is enabled. What is in front is decided by the layer, then by the higher order,
/// then by the smaller z, and last by which was enabled later.
class Drawable : public Component {
public:
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    /// Frames go undrawn at will, so this must change nothing in the game.
    virtual void Draw(Painter& painter) const = 0;

    /// Every live one, from the back to the front. Good until the next call.
    static std::span<const Drawable* const> InDrawingOrder();

protected:
    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t _place = 0; // among the live ones
};

} // namespace Engine
