/*
 * Subscribes a popup, while it is enabled, to a show and a hide event built from its own name.
 */
#include "framework/ui/popups/base_popup.h"

namespace Extensions::Ostrovane::UI::Popups {

void BasePopup::OnEnable() {
    ListenWhileEnabled(fmt::format("{}_SHOW", Name()), &BasePopup::Show);
    ListenWhileEnabled(fmt::format("{}_HIDE", Name()), &BasePopup::Hide);
}

} // namespace Extensions::Ostrovane::UI::Popups
