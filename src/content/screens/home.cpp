/*
 * Builds the canvas of the start scene, with one screen that holds the logo, the ways into the
 * game and a row of links. The canvas carries the scene's controller, its start-up component and
 * the list of menus, while the screen carries the home menu and the lobby's sound.
 */
#include "content/screens/home.h"

#include "content/kit/kit.h"
#include "framework/components/buttons.h"
#include "framework/ui/menus_manager.h"
#include "framework/ui/popups/install_update.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/meta/home/home_menu.h"

namespace Shardvane::Content {

void AddHome(Scene& scene, Object& splash) {
    using namespace Scenes::InitScene;
    namespace Buttons = Extensions::Ostrovane::Components::Buttons;

    Object& canvas = scene.Add("HomeCanvas");
    canvas.Add<Canvas>();
    canvas.Add<Widget>(Vec2(kFill));
    auto& controller = canvas.Add<CanvasScript>();
    // The splash is made by the caller, and the controller only gets a handle to it.
    controller.splash = splash;
    canvas.Add<Init>();

    const Element screen = Screen(canvas, "Home", Backdrop::Opaque);
    // The home menu is added to the screen and listed in the same step, as the manager's first
    // menu.
    canvas.Add<MenusManager>().menus.emplace_back(screen.Add<HomeMenu>());
    auto& lobby = screen.Add<AudioSource>("Sounds/lobby");
    // Set to loop, so that the sound lasts as long as the player stays.
    lobby.loop = true;
    screen.Add<Scenes::InitScene::SoundsManager>().lobby = lobby;

    const Element page = Page(screen);
    Spacer(page);
    Picture(page, "Image/Brand/logo");
    Spacer(page);
    PrimaryButton(page, "StartButton", Translated("ui.start.play"), "play").Pulsing().Add<StartButton>();
    PrimaryButton(page, "EnterButton", Translated("ui.home.enter"), "garage").Add<EnterButton>();
    // In place of both while the installed version may no longer play.
    PrimaryButton(page, "ApplicationUpgradeButton", Translated("ui.update.install"), "update")
        .Add<UI::Popups::ApplicationUpgradeButton>();
    Spacer(page);
    const Element links = Row(page);
    RoundButton(links, "InstagramButton", "camera").Add<InstagramButton>();
    RoundButton(links, "PrivacyButton", "privacy").Add<PrivacyButton>();
    // The only link the controller holds, so the only one it can reach directly.
    controller.buttonMoreGames = RoundButton(links, "MoreGamesButton", "more_games").With<Buttons::MoreGamesButton>();
    RoundButton(links, "Buttons.ExitButton", "exit").Add<Buttons::ExitButton>();
}

} // namespace Shardvane::Content
