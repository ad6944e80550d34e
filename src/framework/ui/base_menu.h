#pragma once

#include "framework/common/listening_component.h"

namespace Extensions::Ostrovane::UI {

/// A screen, which `MenusManager` shows and hides by its name.
class BaseMenu : public ListeningComponent {
public:
    static constexpr std::string_view MENU_SWITCH_EVENT_NAME = "MENU_SWITCH";

    /// A second object that is shown and hidden with the screen, if any.
    Handle<Object> container;

    virtual std::string_view Name() const = 0;
    virtual void SetActive(bool active);

protected:
    /// Announces the switch, which stops the battle, and registers the screen. An override that does not call this
    /// one does neither.
    void OnEnable() override;
};

} // namespace Extensions::Ostrovane::UI
