/*
 * Drives screen changes from the request to what is visible. A call or event goes to
 * GameSceneManager, which keeps the history and announces the request; the fixture's listener
 * hands it to MenusManager, which switches the screens. Tests judge the result by the active
 * screen objects and by the recorded events. `events.Take()` also empties the record, so a bare
 * call to it keeps the events of the preparation out of the next expectation.
 */
#include "framework/ui/game_scene_manager.h"

#include "engine/core/stage.h"
#include "framework/data/with_properties.h"
#include "framework/ui/audio_button.h"
#include "framework/ui/close_buttons.h"
#include "framework/ui/menus_manager.h"
#include "support/framework_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;

// The name is only a view, so the text passed in has to outlive the menu; the fixture passes
// string literals.
struct NamedMenu : BaseMenu {
    explicit NamedMenu(std::string_view ownName) : name(ownName) {}
    std::string_view Name() const override { return name; }
    std::string_view name;
};

/// Three screens, and a stand-in for the game scene's controller, which shows the screens that are asked for.
struct Navigation : Testing::FrameworkTest {
    Navigation() {
        for (const char* scene : {"InitScene", "GameScene"}) Stage::AddScene(scene, [](Scene&) {});
        // Some tests load another scene and then go on using the navigator, so its object has to
        // outlive the scene it was made in.
        navigator.Owner().KeepAcrossScenes();
        for (const char* name : {"HOME", "SHOP", "SIGN_IN_MENU"}) {
            Object& screen = Object::Create(name);
            // All screens start hidden, so Showing() is empty until the first request.
            screen.SetActive(false);
            menus.menus.emplace_back(screen.Add<NamedMenu>(name));
        }
        // Links the two halves: the navigator only announces the screen, and this listener makes
        // the menus show it.
        EventManager::StartListening(GameSceneEventType::BATTLE_ACTIVATE_MENU, menus, &MenusManager::ActivateMenu);
        RunFrames();
    }

    // Joins the names of all active screens, so two screens visible at once would give "HOMESHOP"
    // and fail the comparison.
    std::string Showing() const {
        std::string names;
        for (const auto& menu : menus.menus) names += menu->Owner().IsActive() ? menu->Name() : "";
        return names;
    }

    MenusManager& menus = Make<MenusManager>();
    GameSceneManager& navigator = Make<GameSceneManager>();
};

TEST_F(Navigation, ASwitchIsAnnouncedInOrderAndOnlyWhenItChangesSomething) {
    const Handle<Object> container = MenusManager::Find("HOME")->container = Object::Create("Container");
    menus.ActivateMenu("HOME");
    EXPECT_THAT(events.Take(), ElementsAre("MENU_ACTIVATE_MENU", "MENU_SWITCH", "MENU_RENDERED"));
    // Asking for the screen already shown adds no event: the four events taken below all belong to
    // the switch to SHOP.
    menus.ActivateMenu("HOME");
    menus.ActivateMenu("SHOP");
    EXPECT_THAT(events.Take(),
                ElementsAre("MENU_DEACTIVATE_MENU", "MENU_ACTIVATE_MENU", "MENU_SWITCH", "MENU_RENDERED"));
    EXPECT_FALSE(container->IsActive());

    // The menus remember one previous screen, and going back swaps it with the current one: SHOP
    // to HOME, then HOME to SHOP again.
    for (const char* expected : {"HOME", "SHOP"}) {
        menus.ActivatePreviousMenu();
        EXPECT_EQ(Showing(), expected);
    }
}

TEST_F(Navigation, AnUnknownScreenFailsBeforeAnythingIsHidden) {
    menus.ActivateMenu("HOME");
    events.Take();
    EXPECT_THROW(menus.ActivateMenu("NOWHERE"), std::out_of_range);
    EXPECT_EQ(Showing(), "HOME");
    EXPECT_TRUE(MenusManager::IsActive("HOME"));
    EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(Navigation, BackRetracesTheWayEvenToNoScreenAtAll) {
    navigator.Open("HOME");
    // The wildcards leave room for the menus' own three events, whose order the first test checks.
    EXPECT_THAT(events.Take(), ElementsAre("BATTLE_BEFORE_ACTIVATE_MENU", "BATTLE_BEFORE_ACTIVATE_MENU_NAMED_HOME",
                                           "BATTLE_ACTIVATE_MENU", _, _, _));
    navigator.Open("SHOP");
    // The last step has no history left and goes by the previous screen.
    for (const char* expected : {"HOME", "", "HOME"}) {
        // Unwinds two visits: SHOP returns to HOME, then HOME to the state before the first visit,
        // where nothing was shown.
        EventManager::EmitEvent("GAME_SCENE_BACK");
        EXPECT_EQ(Showing(), expected);
        EXPECT_EQ(menus.ActiveType(), expected);
    }
}

TEST_F(Navigation, BackWithNowhereToGoLoadsTheStartScene) {
    // No screen was opened, so there is neither a history nor a previous screen to return to.
    navigator.Back();
    RunFrames();
    EXPECT_EQ(Stage::SceneName(), "InitScene");
}

TEST_F(Navigation, OnlyTheOnlineScreensOpenByEvent) {
    // SHOP is a registered screen that Open accepts, yet the event refuses it, and the exception
    // reaches whoever emitted the event.
    EXPECT_THAT([] { EventManager::EmitEvent("GAME_SCENE_OPEN", "SHOP"); },
                ThrowsMessage<std::invalid_argument>("SHOP should be implemented"));
    EventManager::EmitEvent("GAME_SCENE_OPEN", "SIGN_IN_MENU");
    EXPECT_EQ(Showing(), "SIGN_IN_MENU");
}

TEST_F(Navigation, EveryLevelCommandEndsTheLevelAndForgetsTheWayBack) {
    const std::pair<void (GameSceneManager::*)(std::string_view), const char*> commands[] = {
        {&GameSceneManager::Play, "BATTLE_PLAY_LEVEL"},
        {&GameSceneManager::Restart, "BATTLE_RESTART_LEVEL"},
        {&GameSceneManager::NextLevel, "BATTLE_NEXT_LEVEL"},
        {&GameSceneManager::PreviousLevel, "BATTLE_PREV_LEVEL"}};
    for (const auto& [command, event] : commands) {
        // A history that was never filled would make the check for an empty one prove nothing.
        navigator.Open("SHOP");
        events.Take();
        std::invoke(command, navigator, "HOME");
        // The list is exact: the command opens no screen itself, although it is given the name of
        // one.
        EXPECT_THAT(events.Take(), ElementsAre("BATTLE_END_LEVEL", "BATTLE_NEW_LEVEL", event));
        EXPECT_THAT(navigator.History(), IsEmpty());
    }
}

TEST_F(Navigation, StoppingTheGameEndsTheLevelAndKeepsTheWayBack) {
    navigator.Open("SHOP");
    events.Take();
    const auto history = navigator.History();
    navigator.StopGame();
    EXPECT_THAT(events.Take(), ElementsAre("BATTLE_END_LEVEL"));
    EXPECT_EQ(navigator.History(), history);
}

TEST_F(Navigation, ThePreviousLevelStopsAtTheFirst) {
    WithProperties::Common().Level = 3;
    // From level 3 the calls give 2, then 1, and the third stays at 1 instead of reaching 0.
    for (const int expected : {2, 1, 1}) {
        navigator.PreviousLevel("HOME");
        EXPECT_EQ(WithProperties::Common().Level.Value, expected);
    }
}

TEST_F(Navigation, ARequestedScreenSurvivesTheSceneLoadOnceAndAPlainReloadHasNone) {
    Stage::AddScene("GameScene", [](Scene& scene) { scene.Add("Menus").Add<MenusManager>(); });
    navigator.GameScene("SHOP");
    RunFrames();
    // Taking the request also clears it, so the second call finds none.
    EXPECT_EQ(navigator.TakeRequestedScreen(), "SHOP");
    EXPECT_EQ(navigator.TakeRequestedScreen(), std::nullopt);

    navigator.GameScene("SHOP");
    // No frame runs and nothing takes the request in between, so the reload itself has to drop it.
    navigator.RefreshGameScene();
    EXPECT_EQ(navigator.TakeRequestedScreen(), std::nullopt);
}

TEST_F(Navigation, AButtonAnswersEachClickOnceWhileItIsEnabled) {
    Object& speakers = Object::Create("Sounds");
    speakers.Add<ButtonsSoundsManager>().startButtonClick = speakers.Add<AudioSource>("Sounds/mainGun");
    auto& button = Make<UiButton>();
    button.Owner().Add<AudioButton>(ButtonSoundType::Primary);
    button.Owner().Add<SettingsCloseButton>();

    // The click on the inactive button must leave no trace. Switching it back on must not connect
    // its handlers a second time, or the sound and both events would be recorded twice.
    button.Owner().SetActive(false);
    button.clicked.Emit();
    button.Owner().SetActive(true);
    button.clicked.Emit();
    EXPECT_THAT(events.Take(), ElementsAre("MENU_DEACTIVATE_MENU", "BATTLE_CONTINUE_ON_RECOVER_LEVEL"));
    EXPECT_THAT(journal.sounds.Take(), ElementsAre("mainGun"));
}

} // namespace
