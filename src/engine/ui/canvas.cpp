/*
 * Draws a canvas's live, visible graphics in the order of the screen map, each under the clip of
 * its placement.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_map.h"

namespace Engine {

void Canvas::Draw(Painter& painter) const {
    const ScreenMap map(*this);
    // Exactly one clip of this canvas is pushed at any time, starting with the default one, so the
    // last PopClip has its match.
    Rect clip = Placement{}.clip;
    painter.PushClip(clip);
    for (const auto& [object, placement] : map.Entries()) {
        const auto* graphic = object->Get<Graphic>();
        if (!graphic || !graphic->IsLive() || !placement.IsVisible()) continue;
        // Changing the clip ends a batch, so neighbours share theirs.
        if (placement.clip.min != clip.min || placement.clip.max != clip.max) {
            clip = placement.clip;
            painter.PopClip();
            painter.PushClip(clip);
        }
        graphic->Draw(painter, placement);
    }
    painter.PopClip();
}

} // namespace Engine
