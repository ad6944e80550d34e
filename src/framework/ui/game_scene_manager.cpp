/*
 * Turns requests to move between screens, levels and scenes into events and scene loads. `Open`
 * stacks the active screen so that `Back` can return to it, while a new level empties that stack.
 * Level commands go through `NewLevel` first, so listeners hear the old level end and the new
 * one's screen before the command itself. The loads all pass through `LoadScene`, which drops an
 * earlier request for a screen.
 */
#include "framework/ui/game_scene_manager.h"

#include "engine/core/stage.h"
#include "framework/data/with_properties.h"
#include "framework/ui/menus_manager.h"

#include <stdexcept>

// A screen's name is copied before anything is emitted: it may be the active screen's, which the listeners change.
namespace Extensions::Ostrovane::UI {

void GameSceneManager::Open(std::string_view type) {
    const std::string screen(type);
    // Taken before the events, whose listeners may switch the screen. The entry is empty when no
    // screen was active, and `Back` then hides the current one.
    _history.push_back(MenusManager::Instance()->ActiveType());
    EventManager::EmitEvent(GameSceneEventType::BATTLE_BEFORE_ACTIVATE_MENU, screen);
    EventManager::EmitEvent(GameSceneEventType::BATTLE_BEFORE_ACTIVATE_MENU_NAMED(screen));
    EventManager::EmitEvent(GameSceneEventType::BATTLE_ACTIVATE_MENU, screen);
}

void GameSceneManager::Back() {
    MenusManager::Log("game scene manager 1");
    MenusManager& menus = *MenusManager::Instance();
    if (!_history.empty()) {
        MenusManager::Log("game scene manager 4-1");
        const std::string screen = std::move(_history.back());
        // The entry leaves the stack before the switch, so listeners see the shortened history.
        // After opening B from A, `Back` shows A and the stack is as it was before `Open`.
        _history.pop_back();
        menus.ActivateMenu(screen);
        MenusManager::Log("game scene manager 4-2");
    } else if (!menus.PreviousType.empty()) {
        MenusManager::Log("game scene manager 2-1");
        menus.ActivatePreviousMenu();
        MenusManager::Log("game scene manager 2-2");
    } else {
        MenusManager::Log("game scene manager 3-1");
        HomeScene();
        MenusManager::Log("game scene manager 3-2");
    }
}

void GameSceneManager::Play(std::string_view type) {
    NewLevel(std::string(type));
    EventManager::EmitEvent(GameSceneEventType::BATTLE_PLAY_LEVEL);
}

void GameSceneManager::Restart(std::string_view type) {
    NewLevel(std::string(type));
    EventManager::EmitEvent(GameSceneEventType::BATTLE_RESTART_LEVEL);
}

void GameSceneManager::NextLevel(std::string_view type) {
    NewLevel(std::string(type));
    EventManager::EmitEvent(GameSceneEventType::BATTLE_NEXT_LEVEL);
}

void GameSceneManager::PreviousLevel(std::string_view type) {
    CommonProperties& common = WithProperties::Common();
    // Set before the events go out, so that their listeners read the new level.
    common.Level = std::max(common.PreviousLevel(), CommonProperties::DEFAULT_LEVEL);
    NewLevel(std::string(type));
    EventManager::EmitEvent(GameSceneEventType::BATTLE_PREV_LEVEL);
}

void GameSceneManager::Recover() { EventManager::EmitEvent(GameSceneEventType::BATTLE_CONTINUE_ON_RECOVER_LEVEL); }

void GameSceneManager::Unpause() { EventManager::EmitEvent(GameSceneEventType::BATTLE_CONTINUE); }

void GameSceneManager::StopGame() { EventManager::EmitEvent(GameSceneEventType::BATTLE_END_LEVEL); }

void GameSceneManager::GameScene(std::string_view type) {
    const std::string screen(type);
    // The index only picks the overload that starts the level in the present scene; its value is
    // ignored.
    GameScene(screen, 0);
    Log::Info("type.....:{}", screen);
    LoadGameScene(screen);
}

void GameSceneManager::GameScene(std::string_view type, int /*index*/) {
    const std::string screen(type);
    NewLevel(screen);
    MenusManager::Instance()->SetActiveType(screen);
}

void GameSceneManager::LoadGameScene(std::string_view type) {
    const std::string screen(type);
    LoadScene(GAME_SCENE);
    // Must follow `LoadScene`, which clears the request.
    _requestedScreen = screen;
}

void GameSceneManager::RefreshGameScene() { LoadScene(GAME_SCENE); }

void GameSceneManager::HomeScene() { LoadScene(START_SCENE); }

void GameSceneManager::OnCreate() {
    // A later manager destroys its object at once, so the first keeps its place and its history.
    if (!BecomeInstanceIfFirst()) Owner().DestroyNow();
}

void GameSceneManager::OnEnable() {
    ListenWhileEnabled(BACK_EVENT_NAME, &GameSceneManager::Back);
    ListenWhileEnabled(OPEN_EVENT_NAME, &GameSceneManager::OnOpen);
    ListenWhileEnabled(RESTART_EVENT_NAME, &GameSceneManager::OnRestart);
    ListenWhileEnabled(UNPAUSE_EVENT_NAME, &GameSceneManager::Unpause);
}

void GameSceneManager::OnOpen(std::string_view type) {
    // Only these two may be opened by event; another name throws before the history changes.
    if (type != "SIGN_IN_MENU" && type != "MENU_LEADERBOARD") {
        throw std::invalid_argument(fmt::format("{} should be implemented", type));
    }
    Open(type);
}

void GameSceneManager::OnRestart() { Restart(MenusManager::Instance()->ActiveType()); }

void GameSceneManager::NewLevel(const std::string& type) {
    _history.clear();
    EventManager::EmitEvent(GameSceneEventType::BATTLE_END_LEVEL);
    EventManager::EmitEvent(GameSceneEventType::BATTLE_NEW_LEVEL, type);
}

void GameSceneManager::LoadScene(std::string_view scene) {
    // A request that no scene took must not decide where a later load opens.
    _requestedScreen.reset();
    Stage::Load(scene);
}

} // namespace Extensions::Ostrovane::UI
