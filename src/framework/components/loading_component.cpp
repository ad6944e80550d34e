/*
 * Turns a spinner and updates a percentage at each step while a scene loads, holding the scene
 * back until it is ready.
 */
#include "framework/components/loading_component.h"

#include "framework/localization/strings.h"

namespace Extensions::Ostrovane::Components {

void LoadingComponent::OnDisable() {
    StopAllRoutines();
    // Nobody else would ever let the scene in.
    _load.AllowActivation(true);
}

Routine LoadingComponent::Follow(SceneLoad load) {
    // Kept in the member so that OnDisable can release the scene after this routine has been
    // stopped.
    _load = load;
    load.AllowActivation(false);
    while (!load.IsDone()) {
        rectComponentCircle->local.rotation -= rotateSpeed * Time::Delta();
        ShowProgress(load.Progress());
        if (load.Progress() >= SceneLoad::kReady) load.AllowActivation(true);
        co_await NextStep();
    }
}

void LoadingComponent::ShowProgress(float fraction) {
    // The cast cuts off the fraction, so 0.578 shows as 57.
    textPercent->text = Strings::T("ui.end_percent").Format(static_cast<int>(fraction * 100));
}

} // namespace Extensions::Ostrovane::Components
