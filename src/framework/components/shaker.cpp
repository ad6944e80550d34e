/*
 * Answers two events for as long as it is enabled: one shakes the camera and vibrates the device,
 * the other only vibrates.
 */
#include "framework/components/shaker.h"

#include "engine/graphics/camera.h"
#include "engine/services/device.h"
#include "framework/data/with_properties.h"

namespace Extensions::Ostrovane::Components {

void Shaker::Shake() {
    Camera::Instance()->Shake({.magnitude = 1.5f,
                               .roughness = 5,
                               .fadeIn = 0,
                               .fadeOut = 1,
                               .positionInfluence = Vec3(0.15f),
                               .rotationInfluence = {2, 1, 1}});
}

void Shaker::Vibrate() {
    constexpr std::chrono::milliseconds kDuration(25);
    // The setting is read at each call, so a change counts from the next vibration.
    if (WithProperties::Common().VibroSettingEnabled) Device::Get().Vibrate(kDuration);
}

void Shaker::OnEnable() {
    // Two handlers share this event, which keeps Shake free of the vibration setting and lets the
    // second event use Vibrate alone.
    ListenWhileEnabled(CAMERA_SHAKE_EVENT_NAME, &Shaker::Shake);
    ListenWhileEnabled(CAMERA_SHAKE_EVENT_NAME, &Shaker::Vibrate);
    ListenWhileEnabled(CAMERA_SHAKE_VIBRATE_EVENT_NAME, &Shaker::Vibrate);
}

} // namespace Extensions::Ostrovane::Components
