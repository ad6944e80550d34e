/*
 * Fills the asset tuple when the first instance is created; a later duplicate destroys its own
 * object and loads nothing.
 */
#include "game/data/crystal_resources_data_manager.h"

namespace Shardvane::DataResources {

void CrystalResourcesDataManager::OnCreate() {
    if (!BecomeInstanceIfFirst()) return Owner().DestroyNow();
    std::apply([]<class... Asset>(Asset*&... asset) { ((asset = Resources::Load<Asset>(Asset::kPath)), ...); },
               _assets);
    Owner().Add<ResourcesDataManager>();
}

} // namespace Shardvane::DataResources
