/*
 * Copies the button animators' data from its resource into the run's shared state, from the first
 * instance alone.
 */
#include "framework/data/resources_data_manager.h"

#include "engine/core/resources.h"

namespace Extensions::Ostrovane::Data {

void ResourcesDataManager::OnCreate() {
    using Animators = Data::ButtonAnimatorsData;
    if (!BecomeInstanceIfFirst()) return Owner().DestroyNow();
    // Without the resource, the shared state keeps what it held.
    if (const auto* animators = Resources::Load<Animators>(Animators::kPath)) RunState<Animators>() = *animators;
}

} // namespace Extensions::Ostrovane::Data
