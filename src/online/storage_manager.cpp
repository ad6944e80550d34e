/*
 * Decides when the game is written to storage and merges the web service's properties into the
 * registered variables. RequestSave only leaves a request; steps, frames and HoldWatch call
 * SaveIfAsked, which writes when a save is due. Load needs an initialised identity and ends in
 * Merge.
 */
#include "online/storage_manager.h"

#include "engine/core/application.h"
#include "engine/services/service.h"
#include "framework/data/cloud.h"
#include "online/auth/auth_manager.h"
#include "online/network/endpoints.h"

#include <map>

namespace Extensions::Ostrovane::Data {

/// Components stand still behind an advert, which is just where a player may leave; services are polled all the same.
class StorageManager::HoldWatch final : public Service<HoldWatch> {
    void Poll() override {
        if (Application::IsHeld()) SaveIfAsked();
    }
};

void StorageManager::RequestSave() { Cloud::Storage().RequestSave(); }

void StorageManager::OnCreate() {
    if (!BecomeInstanceIfFirst()) return RemoveNow();
    // Saves without asking whether one is due, for no step or frame may follow.
    Application::Suspending().Connect(*this, [] { Cloud::Storage().Save(); });
    HoldWatch::Install<HoldWatch>();
}

void StorageManager::Load() {
    const auto& auth = Components::Auth::AuthManager::Auth();
    if (!auth) return Log::Error("[storage] the web service's identity has not been initialised");
    StartRoutine(Network::PropertiesAPI::LoadVariables(*auth, Network::PropertiesAPI::Sections(),
                                                       BindTo(*this, &StorageManager::Merge)));
}

void StorageManager::Merge(std::optional<Network::PropertiesLoadVariablesResponse> response,
                           std::optional<std::string> error) {
    // An error outweighs any response that comes with it; an empty error text counts as none.
    if (error && !error->empty()) return Log::Error("{}", *error);
    if (!response) return;
    for (const Network::PropertyResource& section : response->Sections) {
        // Without a section name there is nothing to match variables against.
        if (!section.Section) continue;
        // Where two variables share a name, the first registered one takes part.
        std::map<std::string_view, CloudBaseVariable*> variables;
        for (CloudBaseVariable* variable : Cloud::Variables()) {
            if (variable->Section() == *section.Section) variables.try_emplace(variable->Name(), variable);
        }
        for (const auto& [name, text] : section.Data) {
            // Names that no variable carries are ignored; a null text is handed on like any other.
            if (const auto variable = variables.find(name); variable != variables.end()) {
                variable->second->SetStringValue(text);
            }
        }
    }
}

void StorageManager::SaveIfAsked() {
    if (Cloud::Storage().IsSaveDue()) Cloud::Storage().Save();
}

} // namespace Extensions::Ostrovane::Data
