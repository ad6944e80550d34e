#pragma once

#include "framework/ui/base_menu.h"

#include <string>
#include <string_view>
#include <vector>

namespace Extensions::Ostrovane::UI {

/// Shows one of a scene's screens at a time and announces each switch. The empty name stands for no screen.
class MenusManager final : public Component, public Singleton<MenusManager> {
public:
    static constexpr std::string_view EVENT_DEACTIVATE_MENU = "MENU_DEACTIVATE_MENU";
    /// These two carry the screen's name.
    static constexpr std::string_view EVENT_ACTIVATE_MENU = "MENU_ACTIVATE_MENU";
    static constexpr std::string_view EVENT_RENDERED = "MENU_RENDERED";

    /// The scene's screens. They can be found by name from the moment this component is created.
    std::vector<Handle<BaseMenu>> menus;
    std::string PreviousType;

    /// Takes the place of an earlier screen of that name.
    static Handle<MenusManager> Register(BaseMenu& menu);
    /// Null when no screen has that name.
    static BaseMenu* Find(std::string_view name);
    static bool IsActive(std::string_view name);
    static void Log(std::string_view msg);

    /// Throws for an unknown name, before anything has changed.
    void ActivateMenu(std::string_view name);
    void ActivatePreviousMenu() { ActivateMenu(PreviousType); }

    const std::string& ActiveType() const { return _activeType; }
    /// Changes the names only: nothing is shown or hidden.
    void SetActiveType(std::string_view name);
    bool HasActiveMenu() const { return !_activeType.empty(); }
    BaseMenu* ActiveMenu() const { return Find(_activeType); }

private:
    void OnCreate() override;
    void OnStart() override { RegisterMenus(); }
    void RegisterMenus();

    std::string _activeType;
};

} // namespace Extensions::Ostrovane::UI
