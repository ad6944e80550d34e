/*
 * Connects a button's clicks to `OnClick` on enabling and disconnects them on disabling.
 */
#include "framework/ui/base_button.h"

namespace Extensions::Ostrovane::UI {

void BaseButton::SetButtonSprite(Sprite sprite) {
    if (sprite) Owner().Require<UiImage>().sprite = sprite;
}

void BaseButton::OnEnable() {
    const Handle<UiButton> button = Button();
    if (!button) return;
    button->clicked.Connect(*this, &BaseButton::OnClick);
    UndoOnDisable([this, button] {
        // The `UiButton` may be gone before this component is disabled.
        if (button) button->clicked.Disconnect(*this);
    });
}

} // namespace Extensions::Ostrovane::UI
