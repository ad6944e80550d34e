/*
 * Builds the opening screen from a logo, a version caption and the manager that runs on it, and
 * returns its object.
 */
#include "content/scenes/splash_scene.h"

#include "channel/sdk_manager.h"
#include "channel/splash_manager.h"
#include "content/kit/kit.h"
#include "content/screens/start_menu.h"
#include "framework/components/label_components.h"

namespace Shardvane::Content {

Object& BuildSplashScene(Scene& scene) {
    scene.Add("SdkManager").Add<SdkManager>();

    // Unlike Screen, AsScreen does not switch the object off, so nothing has to open the splash.
    const Element splash = AsScreen(scene.Add("Splash"), Backdrop::Opaque).With<SplashManager>();
    Picture(splash, "Image/Brand/logo").At(Anchor::kCentre, {0, -120});
    Caption(splash).At(Anchor::kBottom, {0, -60}).With<Extensions::Ostrovane::ApplicationVersionComponent>();
    PrepareStartMenu(); // while the splash shows
    return splash;
}

} // namespace Shardvane::Content
