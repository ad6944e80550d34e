/*
 * Runs the slow-motion hint from opening to closing, and the close button of the tutorial steps.
 * Opening only activates the panel; the panel's own enabling stops the battle, and the confirming
 * button hides it and unpauses. The tutorial's button reports the press and leaves the closing to
 * whoever listens for the event.
 */
#include "game/battle/tutorial/hint_buttons.h"

#include "framework/analytics/tracker.h"
#include "framework/data/with_properties.h"
#include "framework/ui/game_scene_event_type.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/ui/menus_manager.h"
#include "game/battle/flow/canvas_script.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/data/ship_properties.h"

namespace Shardvane::Scenes::GameScene {

void SlowMotionHintButton::OnClick() {
    // Only a battle that runs, on its own screen, waits for the hint.
    if (panel && CanvasScript::IsLevelInPlay()) panel->SetActive(true);
}

void SlowMotionHintButton::OnFrame() {
    // Asked anew each frame, as the battle can stop or resume while the button stays on screen.
    if (const Handle<UiButton> button = Button()) button->interactable = CanvasScript::IsLevelInPlay();
}

void SlowMotionHint::OnEnable() {
    // Sent before the listening below begins. In the other order the hint would hear its own event
    // and hide itself at once.
    EventManager::EmitEvent(GameSceneEventType::BATTLE_STOP);
    // Whatever stops the battle next, such as the pause screen, takes the hint's place.
    ListenWhileEnabled(GameSceneEventType::BATTLE_STOP, &SlowMotionHint::Hide);
}

} // namespace Shardvane::Scenes::GameScene

namespace Shardvane::Scenes::GameScene::Battle {

void GotItButton::OnClick() {
    EventManager::EmitEvent(MenusManager::EVENT_DEACTIVATE_MENU);
    // The panel goes before the battle is unpaused, so play never resumes beneath it.
    if (panel) panel->SetActive(false);
    GameSceneManager::Instance()->Unpause();
    EventManager::EmitEvent(GameEventType::GUIDE_SLOW_MOTION_ON_CLOSE);
}

} // namespace Shardvane::Scenes::GameScene::Battle

namespace Shardvane::Scenes::GameScene::Guides {

void CloseButton::OnClick() {
    const CommonProperties& common = WithProperties::Common();
    // Reported before the closing event, so the figures describe the battle as it stood when the
    // button was pressed.
    Tracker::TrackEvent("pressed_close_btn",
                        {{"Level", std::to_string(common.Level)},
                         {"Coins", std::to_string(GameProperties::Instance().Coins())},
                         {"Damage", std::to_string(ShipProperties::Damage())},
                         {"Deaths", std::to_string(common.Deaths)},
                         {"Crystals", std::to_string(BattleProperties::AllCrystals().Active().Count())}});
    EventManager::EmitEvent(GameEventType::GUIDE_CLOSE);
}

} // namespace Shardvane::Scenes::GameScene::Guides
