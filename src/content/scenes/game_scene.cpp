/*
 * Puts the whole battle together in one pass: shared data and managers first, then the controller,
 * the field with its ship, and last the canvas of screens. AddScreens fills in the controller's
 * three tutorial guides, and AddMoveHere then takes the third of them, so the canvas has to come
 * before the words on the field. The bonus pieces that AddScreens returns go to AddBonuses
 * together with the ship, which makes that call the last.
 */
#include "content/scenes/game_scene.h"

#include "content/battle/battle_content.h"
#include "content/crystals/crystal_content.h"
#include "content/kit/theme.h"
#include "content/screens/bonus_screens.h"
#include "content/screens/end_screens.h"
#include "content/screens/garage.h"
#include "content/screens/hud.h"
#include "content/screens/leaderboard.h"
#include "content/screens/reward_popups.h"
#include "content/screens/shop.h"
#include "content/screens/sign_in_screen.h"
#include "content/screens/start_menu.h"
#include "content/screens/update_popup.h"
#include "engine/animation/state_animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "framework/ui/menus_manager.h"
#include "game/battle/bonuses/drops/canvas_win_bonuses_component.h"
#include "game/battle/field/crystals_on_screen_component.h"
#include "game/battle/field/particles_manager.h"
#include "game/battle/flow/canvas_script.h"
#include "game/battle/flow/canvas_win_finished_component.h"
#include "game/battle/tutorial/menu_step_guides.h"
#include "game/data/crystal_resources_data_manager.h"
#include "game/data/properties_initializer.h"

namespace Shardvane::Content {
namespace {

/// Each screen lies over those before it.
BonusScreenPieces AddScreens(Object& canvas, CanvasScript& controller) {
    // The screens below are built inside this canvas, so Screen adds none of its own to them.
    canvas.Add<Canvas>();
    canvas.Add<Widget>(Vec2(kFill));
    // This is the manager's own list, held by reference, so appending to it enters a screen there
    // at once. The start menu, the slow-motion hint, the update popup and the reward popups are
    // built on the canvas but not appended here.
    std::vector<Handle<BaseMenu>>& menus = canvas.Add<MenusManager>().menus;

    // The HUD lies under all the rest, and later calls need its menu's object, its top panel and
    // its settings button, so it has to be built first.
    const Hud hud = AddHud(canvas);
    menus.emplace_back(hud.menu);
    const std::vector<Handle<BaseMenu>> steps = AddTutorialSteps(canvas);
    std::ranges::copy(steps, std::back_inserter(menus));
    // The positions must match the order in which AddTutorialSteps returns the steps. A step of
    // another type casts to null here, and the third guide is dereferenced later in
    // BuildGameScene.
    controller.menuStep1Guide = dynamic_cast<MenuStep1Guide*>(steps.at(0).Get());
    controller.menuStep2Guide = dynamic_cast<MenuStep2Guide*>(steps.at(1).Get());
    controller.menuStep3Guide = dynamic_cast<MenuStep3Guide*>(steps.at(2).Get());
    // The guides go on the canvas, but the rings go inside the HUD's own object, so they show and
    // hide with the battle's screen.
    const BonusScreenPieces bonuses = AddBonusScreens(canvas, hud.menu.Owner());
    AddSlowMotionHint(canvas, hud.menu.Owner());
    AddStartMenu(canvas, hud.topPanel);
    menus.emplace_back(AddSettingsScreen(canvas, hud.settingsButton));
    std::ranges::copy(AddEndScreens(canvas), std::back_inserter(menus));
    std::ranges::copy(AddGarageScreens(canvas), std::back_inserter(menus));
    menus.emplace_back(AddShop(canvas));
    menus.emplace_back(AddDailyBonus(canvas));
    menus.emplace_back(AddLeaderboardScreen(canvas));
    menus.emplace_back(AddSignInScreen(canvas));
    AddUpdatePopup(canvas);
    menus.emplace_back(AddReviewScreen(canvas));
    AddRewardPopups(canvas);
    return bonuses;
}

/// The words on the field by which the tutorial's third step shows the ship a way out from under the crystals, and
/// under them the step's picture: an arrow down to the ship's line, where the ship is to go. They stand above the
/// step's screen, as the ship does while a step shows, and away from every crystal.
void AddMoveHere(Scene& scene, MenuStep3Guide& step) {
    constexpr float kArrowBelow = 0.55f;
    constexpr float kArrowScale = 0.85f;
    Object& words = scene.Add("MoveHere");
    auto& text = words.Add<WorldText>("", SortingLayer::Guide);
    text.color = Theme::kCyanText;
    text.size = 0.4f;
    text.maxWidth = 2.4f;
    text.keepOnScreen = true;
    words.SetActive(false);
    step.moveHere = text;

    Object& arrow = words.AddChild("Arrow");
    // The arrow object only holds the place under the words. Scale, flip and movement belong to
    // its child, so the bobbing does not disturb the placement.
    arrow.local.position.y = -kArrowBelow;
    Object& picture = arrow.AddChild("Picture");
    picture.SetScale(kArrowScale);
    auto& look = picture.Add<SpriteRenderer>(Sprite::Require("Image/Icons/arrow_up"), SortingLayer::Guide);
    // The sprite points up; flipping it makes it point down at the ship's line.
    look.flipY = true;
    look.color = Theme::kCyanText;
    // One loop lasts 0.8: the picture sinks by 0.25 until 0.4, then comes back to its place.
    picture.Add<StateAnimator>(AnimationSet(
        {{.name = "Bob", .loop = true, .keys = {{.time = 0.4f, .offset = {0, -0.25f}}, {.time = 0.8f}}}}, "Bob"));
    // The arrow has a switch of its own beneath that of the words, so it shows only while both are
    // active.
    arrow.SetActive(false);
    // AddTutorialSteps gives the third step no icon and leaves its guide unset; it is set here.
    step.guide = arrow;
}

} // namespace

void BuildGameScene(Scene& scene) {
    // What everything else reads comes to life first.
    scene.Add("Properties").Add<PropertiesInitializer>();
    scene.Add("DataAssets").Add<CrystalResourcesDataManager>();
    scene.Add("Particles").Add<ParticlesManager>();
    AddBattleSounds(scene);
    AddButtonSounds(scene);

    Object& controller = scene.Add("Controller");
    // The reference is kept because AddScreens writes the tutorial guides into this component.
    auto& canvasScript = controller.Add<CanvasScript>();
    controller.Add<CanvasComponents::CanvasWinFinishedComponent>();
    controller.Add<CanvasComponents::CanvasWinBonusesComponent>();
    controller.Add<CrystalsOnScreenComponent>();

    AddArena(scene);
    Object& ship = AddShip(scene);
    AddCrystalGenerator(scene);

    const BonusScreenPieces pieces = AddScreens(scene.Add("Canvas"), canvasScript);
    AddMoveHere(scene, *canvasScript.menuStep3Guide);
    AddBonuses(scene, ship, pieces);
}

} // namespace Shardvane::Content
