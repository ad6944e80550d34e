#pragma once

#include "framework/common/listening_component.h"
#include "framework/ui/game_scene_event_type.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Extensions::Ostrovane::UI {

/// The navigator: it remembers the way back, turns requests for screens and levels into events for the game scene to
/// carry out, and loads the scenes. Every `type` is a screen's name.
class GameSceneManager final : public ListeningComponent, public Singleton<GameSceneManager> {
public:
    static constexpr std::string_view START_SCENE = "InitScene";
    static constexpr std::string_view GAME_SCENE = "GameScene";
    static constexpr std::string_view BACK_EVENT_NAME = "GAME_SCENE_BACK";
    static constexpr std::string_view OPEN_EVENT_NAME = "GAME_SCENE_OPEN";
    static constexpr std::string_view UNPAUSE_EVENT_NAME = "GAME_SCENE_UNPAUSE";
    static constexpr std::string_view RESTART_EVENT_NAME = "GAME_SCENE_RESTART";
    static constexpr Vec3 START_POSITION{0, 6, 0};

    void Open(std::string_view type);
    /// To the screen that was active at the last `Open`, else to the previous one, else to the start scene.
    void Back();
    /// The screens to go back to, the latest last.
    const std::vector<std::string>& History() const { return _history; }

    void Play(std::string_view type);
    void Restart(std::string_view type);
    void NextLevel(std::string_view type);
    /// Never below the first level.
    void PreviousLevel(std::string_view type);
    void Recover();
    void Unpause();
    void StopGame();

    /// Loads the game scene afresh, to open on that screen; see `TakeRequestedScreen`.
    void GameScene(std::string_view type);
    /// Begins a new level on that screen, in the scene as it is.
    void GameScene(std::string_view type, int index);
    /// Loads the game scene afresh, to open on that screen, with no level command on the way.
    void LoadGameScene(std::string_view type);
    /// Loads the game scene afresh, with no screen asked for.
    void RefreshGameScene();
    void HomeScene();
    /// For the game scene that has just been loaded: the screen that it was asked to open on, once.
    std::optional<std::string> TakeRequestedScreen() { return std::exchange(_requestedScreen, std::nullopt); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnOpen(std::string_view type);
    void OnRestart();

    void NewLevel(const std::string& type);
    void LoadScene(std::string_view scene);

    std::vector<std::string> _history;
    std::optional<std::string> _requestedScreen;
};

} // namespace Extensions::Ostrovane::UI
