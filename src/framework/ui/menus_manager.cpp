/*
 * Keeps the screens by name and switches between them. `Register` fills a cache shared by the
 * whole run, which `ActivateMenu` searches. `SetActiveType` records the change of names first;
 * then the old screen is hidden before the new one is shown, with events announcing the steps.
 */
#include "framework/ui/menus_manager.h"

#include <stdexcept>

namespace Extensions::Ostrovane::UI {
namespace {
StringMap<Handle<BaseMenu>>& Cache() { return RunState<StringMap<Handle<BaseMenu>>>(); }
} // namespace

Handle<MenusManager> MenusManager::Register(BaseMenu& menu) {
    Entry(Cache(), menu.Name()) = menu;
    return Instance();
}

BaseMenu* MenusManager::Find(std::string_view name) {
    const auto found = Cache().find(name);
    return found != Cache().end() ? found->second.Get() : nullptr;
}

bool MenusManager::IsActive(std::string_view name) { return Instance() && Instance()->_activeType == name; }

void MenusManager::Log(std::string_view msg) {
    const MenusManager* manager = Instance().Get();
    Engine::Log::Info("[menu] {2} active: {0}, previous: {1}", manager ? manager->_activeType : "",
                      manager ? manager->PreviousType : "", msg);
}

void MenusManager::ActivateMenu(std::string_view name) {
    // A copy, because the caller's text may be one of the two that change here.
    const std::string next(name);
    Log("ACTIVATE MENU " + next);
    if (next == _activeType) return;
    const Handle<BaseMenu> opening = Find(next);
    // The empty name passes: it closes the active screen and opens none.
    if (!opening && !next.empty()) throw std::out_of_range(fmt::format("no screen is named {}", next));

    Log("SET ACTIVE " + next);
    SetActiveType(next);
    if (!PreviousType.empty()) {
        Log("DEACTIVATE " + PreviousType);
        // Looked up before the event, because a listener may change `PreviousType`.
        const Handle<BaseMenu> closing = Find(PreviousType);
        EventManager::EmitEvent(EVENT_DEACTIVATE_MENU);
        if (closing) closing->SetActive(false);
    }
    if (next.empty()) return;

    EventManager::EmitEvent(EVENT_ACTIVATE_MENU, next);
    Log("ENABLE ACTIVE " + next);
    opening->SetActive(true);
    EventManager::EmitEvent(EVENT_RENDERED, next);
}

void MenusManager::SetActiveType(std::string_view name) {
    // The new string is built before either name changes, so `name` may refer to one of them. From
    // A, the name B leaves B active and A previous; the active name changes nothing.
    if (name != _activeType) PreviousType = std::exchange(_activeType, std::string(name));
}

void MenusManager::OnCreate() {
    BecomeInstance();
    RegisterMenus();
}

void MenusManager::RegisterMenus() {
    // Runs on creation and again at the start; registering a screen twice just stores it under the
    // same name again.
    for (const auto& menu : menus) {
        if (menu) Register(*menu);
    }
}

} // namespace Extensions::Ostrovane::UI
