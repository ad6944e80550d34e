/*
 * Lists the installed services and polls them through handles, which pass over one that is gone.
 */
#include "engine/services/service.h"

#include "engine/core/log.h"

namespace Engine {
namespace {
std::vector<Handle<AnyService>>& Installed() { return RunState<std::vector<Handle<AnyService>>>(); }
} // namespace

void AnyService::PollAll() {
    // By index, since a poll that installs a service can move the list.
    for (std::size_t index = 0; index < Installed().size(); ++index) {
        if (AnyService* service = Installed()[index].Get()) Guarded([service] { service->Poll(); });
    }
}

void AnyService::Enlist(AnyService& service) { Installed().emplace_back(service); }

} // namespace Engine
