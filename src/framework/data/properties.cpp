/*
 * Fills the persisted variables at start-up, through a single instance of each component that
 * outlives its scene.
 */
#include "framework/data/properties.h"

#include "framework/data/with_properties.h"

namespace Extensions::Ostrovane::Data {

void Properties::OnCreate() {
    // A duplicate leaves before it can load the store again over changed values.
    if (!BecomeInstanceIfFirst()) return Owner().DestroyNow();
    Owner().KeepAcrossScenes();
    Log::Info("[properties] load storage");
    Cloud::Storage().Load();
}

void DummyPropertiesInitializer::OnCreate() {
    if (!BecomeInstanceIfFirst()) return;
    Owner().KeepAcrossScenes();
    // `Load` fills just the variables that exist, so the sets come first.
    WithProperties::Initialize<>();
    Cloud::Storage().Load();
}

} // namespace Extensions::Ostrovane::Data
