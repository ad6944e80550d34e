/*
 * Hands out a widget's geometry only after a fresh layout, so that fields assigned just before
 * already count.
 */
#include "engine/ui/widget.h"

#include "engine/ui/layout_pass.h"
#include "engine/ui/placement.h"

namespace Engine {

void Widget::Rebuild() { LayoutPass::Run(Owner()); }

Rect Widget::Frame() {
    Rebuild();
    return _frame;
}

Rect Widget::ScreenRect() {
    Rebuild();
    return Placement::Of(Owner()).Bounds();
}

} // namespace Engine
