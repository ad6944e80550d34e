#pragma once

#include "engine/core/stage.h"
#include "engine/ui/label.h"
#include "framework/common/listening_component.h"

namespace Extensions::Ostrovane::Components {

/// A spinner and a percentage that follow the loading of the start scene.
class LoadingComponent final : public ListeningComponent {
public:
    /// Carries the `SceneLoad` to follow.
    static constexpr std::string_view kLoadEventName = "RUN_LOADING_START_SCENE";

    Handle<Object> rectComponentCircle;
    Handle<Label> textPercent;
    /// Degrees a second, clockwise.
    float rotateSpeed = 200;

private:
    void OnEnable() override { ListenWhileEnabled(kLoadEventName, &LoadingComponent::OnLoad); }
    void OnStart() override { ShowProgress(0); }
    void OnDisable() override;

    void OnLoad(const SceneLoad& load) { StartRoutine(Follow(load)); }
    Routine Follow(SceneLoad load);
    void ShowProgress(float fraction);

    SceneLoad _load;
};

} // namespace Extensions::Ostrovane::Components
