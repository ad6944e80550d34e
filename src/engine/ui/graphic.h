#pragma once

#include "engine/core/object.h"

namespace Engine {

class Painter;
struct Placement;

/// What a widget shows. An object has at most one, beside its `Widget`; a disabled one is not drawn.
class Graphic : public Component {
public:
    static constexpr bool kCopyable = true;

    Color color;

    /// The size that it asks of a widget that fits its content.
    virtual float NaturalWidth() const = 0;
    virtual float NaturalHeight(float width) const = 0;

    virtual void Draw(Painter& painter, const Placement& placement) const = 0;
};

} // namespace Engine
