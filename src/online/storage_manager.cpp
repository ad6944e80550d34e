#include "online/storage_manager.h"

#include "engine/core/application.h"
#include "engine/services/service.h"
#include "framework/data/cloud.h"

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
    Application::Suspending().Connect(*this, [] { Cloud::Storage().Save(); });
    HoldWatch::Install<HoldWatch>();
}

void StorageManager::SaveIfAsked() {
    if (Cloud::Storage().IsSaveDue()) Cloud::Storage().Save();
}

} // namespace Extensions::Ostrovane::Data
