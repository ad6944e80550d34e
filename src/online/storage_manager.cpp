#include "online/storage_manager.h"

#include "engine/core/application.h"
#include "engine/services/service.h"
#include "framework/data/cloud.h"

namespace Extensions::Ostrovane::Data {

/// Components stand still behind an advert, which is just where a player may leave; services are polled all the same.
class StorageManager::HoldWatch final : public Service<HoldWatch> {
    void Poll() override {
        if (Application::IsHeld() && Instance()) Instance()->SaveIfAsked();
    }
};

void StorageManager::RequestSave() {
    if (Instance()) Instance()->Save();
}

void StorageManager::OnCreate() {
    if (!BecomeInstanceIfFirst()) return RemoveNow();
    Application::Suspending().Connect(*this, &StorageManager::SaveNow);
    HoldWatch::Install<HoldWatch>();
}

void StorageManager::SaveIfAsked() {
    if (_saveAsked && Cloud::Storage().IsFullyLoaded()) SaveNow();
}

void StorageManager::SaveNow() {
    _saveAsked = false;
    Cloud::Storage().Save();
}

} // namespace Extensions::Ostrovane::Data
