#pragma once

#include "engine/ui/placement.h"

#include <span>
#include <vector>

namespace Engine {

class Canvas;

/// The shown widgets, freshly laid out, from the back to the front. Drawing and touches both go by it, so what is seen
/// on top is what is touched. Good until the game's code next runs.
class ScreenMap {
public:
    struct Entry {
        Object* object;
        Placement placement;
    };

    /// Of every canvas.
    ScreenMap();
    explicit ScreenMap(const Canvas& canvas) { Add(canvas); }

    std::span<const Entry> Entries() const { return _entries; }

    /// The topmost button, scroller or blocking image there.
    Object* TargetAt(Vec2 point) const;
    /// Whether a touch there would go to anything but `object` or something in it.
    bool IsCovered(const Object& object, Vec2 point) const;
    /// Whether something in `scroller` over the middle of `object`, which is in it too, takes the touches there
    /// wherever the scroller is scrolled to: a dim that belongs to its row, say.
    bool IsBuried(const Object& object, const Object& scroller) const;

private:
    void Add(const Canvas& canvas);
    void Add(Object& object, Placement placement);

    std::vector<Entry> _entries;
};

} // namespace Engine
