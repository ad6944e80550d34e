#pragma once

#include "framework/common/listening_component.h"

namespace Extensions::Ostrovane::Components {

/// Lets the player feel what happens on the field: it shakes the camera and, if the settings allow, the device.
class Shaker final : public ListeningComponent {
public:
    static constexpr std::string_view CAMERA_SHAKE_EVENT_NAME = "CAMERA_SHAKE";
    /// Vibrates only.
    static constexpr std::string_view CAMERA_SHAKE_VIBRATE_EVENT_NAME = "CAMERA_SHAKE_VIBRATE";

    void Shake();
    void Vibrate();

private:
    void OnEnable() override;
};

} // namespace Extensions::Ostrovane::Components
