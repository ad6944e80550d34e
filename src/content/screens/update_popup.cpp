/*
 * Builds the popup that offers a newer version. The component that asks for updates and the popup
 * itself sit on the holder, outside the container that is shown and hidden, so they stay enabled
 * while nothing is on screen.
 */
#include "content/screens/update_popup.h"

#include "content/kit/kit.h"
#include "framework/ui/popups/install_update.h"
#include "online/application_upgrades_manager.h"

namespace Shardvane::Content {

using namespace Extensions::Ostrovane::UI::Popups;

void AddUpdatePopup(Object& canvas) {
    Object& holder = canvas.AddChild("UpdatePopup");
    holder.Add<Widget>(Vec2(kFill));
    holder.Add<ApplicationUpgradesManager>();
    auto& popup = holder.Add<InstallUpdatePopup>();

    const Element screen = Screen(holder, "UpdateContainer");
    popup.container = screen;
    const Element panel = Panel(screen, Translated("ui.update.title"));
    Showcase(panel, "Image/Icons/update", Theme::kCyan, 240);
    Body(panel, Translated("ui.update.text")).TextAligned(TextAlign::Centre);
    // Add returns the component and not the element, so the popup can be linked through this
    // reference; the later button does the same.
    auto& install = PrimaryButton(panel, "InstallUpdateButton", Translated("ui.update.install"), "update")
                        .Width(kFill)
                        .Add<InstallUpdateButton>();
    install.popup = popup;
    auto& later = QuietButton(panel, "CloseOutPopupButton", Translated("ui.update.later"))
                      .Width(kFill)
                      .Add<CloseOutPopupButton>();
    later.popup = popup;
}

} // namespace Shardvane::Content
