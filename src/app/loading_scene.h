#pragma once

#include "engine/core/signal.h"
#include "engine/services/device.h"
#include "framework/framework.h"

#include <optional>
#include <string>

namespace Extensions::Ostrovane {

/// The boot object: it reads the configuration, opens the store and gathers the managers that last for the whole run.
/// It must be the first object of the first scene.
class LoadingScene final : public Component, public Singleton<LoadingScene> {
public:
    static constexpr std::string_view kDoneEventName = "GAME_LOADING_DONE";

    /// The scene that the hand-off loads, unless it is disabled.
    std::string initSceneName;
    bool disableInitScene = false;

    static Signal<LoadingScene&>& LoadingAwaked() { return RunState<State>().awaked; }
    static Signal<LoadingScene&>& LoadingEnabled() { return RunState<State>().enabled; }
    static Signal<LoadingScene&>& LoadingStarted() { return RunState<State>().started; }
    static bool& GdprEnabled() { return RunState<State>().gdprEnabled; }

    static bool IsInternetReady() { return Device::Get().IsNetworkReachable(); }
    /// Shows the consent dialog, if it is enabled and the player has not seen it.
    static void ShowGDPR();
    /// The tracking-permission request of platforms that have one; none of ours does.
    static void ShowIOSPermissions() {}

    /// The hand-off, for a first scene that waits for a sign-in instead of moving on by itself.
    void OnLogin();
    void OnLoginReady();

private:
    struct State {
        Signal<LoadingScene&> awaked, enabled, started;
        bool gdprEnabled = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void OpenStorage();
    void AddManagers();
    void AddPushHandlers();
    void BeginSession();
    void AddUserLoading();
    void Fail();

    std::optional<std::string> _entryScene;
};

/// On the "Loading/LoadingUser" template, it sends the hand-off to another scene.
class SceneProperties final : public Component {
public:
    std::string entryScene;
};

/// Settings that apply only in a development environment.
class LoadingSceneDev final : public Component {
public:
    SystemLanguage lang = SystemLanguage::Unknown;
    bool gdprEnabled = false;

private:
    void OnCreate() override;
};

} // namespace Extensions::Ostrovane
