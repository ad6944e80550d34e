/*
 * Quitting and opening the store are static, so other code can run them without a click, while the
 * screenshot is a routine because it has to wait within a frame.
 */
#include "framework/components/buttons.h"

#include "engine/core/application.h"
#include "engine/graphics/frame.h"
#include "engine/services/device.h"
#include "framework/analytics/tracker.h"
#include "framework/data/global_properties.h"

namespace Extensions::Ostrovane::Components::Buttons {

void ExitButton::Do() {
    Application::Quit();
    Tracker::TrackEvent("pressed_exit");
}

void MoreGamesButton::Do() {
    Device::Get().OpenUrl(GlobalProperties::MoreGamesUrl());
    Tracker::TrackEvent("pressed_more_games");
}

Routine ShareButton::TakeScreenshot() {
    // Waits for the whole frame to be drawn, so that the picture is complete.
    co_await EndOfFrame();
    Screenshot(Device::Get().TemporaryCachePath() / "shared img.png");
}

} // namespace Extensions::Ostrovane::Components::Buttons
