/*
 * Boots the game on one object that outlives scene changes, then hands over to the next scene.
 * Creation loads the configuration, opens the encrypted store with values from it, adds the
 * managers and begins the session; enabling and starting build on that. Each of these stages emits
 * its own signal for outside listeners. The start-up callbacks here never load the next scene
 * themselves: that happens in OnLogin, which picks the scene that creation may have overridden.
 */
#include "app/loading_scene.h"

#include "engine/core/application.h"
#include "engine/core/main_thread_queue.h"
#include "engine/services/consent_dialog.h"
#include "engine/services/preferences.h"
#include "framework/common/logging_handler.h"
#include "framework/components/adverts.h"
#include "framework/components/loading_component.h"
#include "framework/components/pool_manager.h"
#include "framework/data/global_properties.h"
#include "framework/data/properties.h"
#include "framework/data/with_properties.h"
#include "framework/localization/strings.h"
#include "framework/ui/game_scene_manager.h"
#include "game/battle/display/game_background.h"
#include "online/auth/auth_manager.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/notifications/notifications.h"
#include "online/storage_manager.h"

namespace Extensions::Ostrovane {

void LoadingScene::ShowGDPR() {
    // The flag records that the dialog was answered, not what the answer was, so either choice
    // keeps it from being shown again.
    if (!GdprEnabled() || WithProperties::Cloud().GDPR) return;
    ConsentDialog::Get().Show({.privacyPolicy = GlobalProperties::PrivacyUrl(), .terms = GlobalProperties::TermsUrl()},
                              [](bool /*agreed*/) { WithProperties::Cloud().GDPR = true; });
}

void LoadingScene::OnLogin() {
    Log::Info("[loading][login] done");
    if (!disableInitScene) {
        Log::Info("[loading][scene] begin scene loading {0}", initSceneName);
        // A scene name taken from the user template in AddUserLoading wins over initSceneName. The
        // line logged before this shows the default, the one after it the scene really loaded.
        const std::string scene = _entryScene.value_or(initSceneName);
        Log::Info("[loading][scene] scene: {0}", scene);
        // The result of Stage::Load travels as the event's payload, so listeners to the load event
        // can follow that load.
        EventManager::EmitEvent(LoadingComponent::kLoadEventName, Stage::Load(scene));
        Log::Info("[loading][scene] done scene loading");
    }
    // Emitted even when disableInitScene skips the load, so listeners learn that loading is done
    // in both cases.
    EventManager::EmitEvent(kDoneEventName);
}

void LoadingScene::OnLoginReady() {
    Log::Info("begin login ready");
    OnLogin();
    Log::Info("done login ready");
}

void LoadingScene::OnCreate() {
    Log::Info("[loading] Awake()");
    // A second boot object removes itself before it touches the configuration or the store, so the
    // managers are not added twice.
    if (!BecomeInstanceIfFirst()) return Owner().DestroyNow();
    Owner().KeepAcrossScenes();
    try {
        // Must precede OpenStorage, which takes its password and salt from the configuration.
        GlobalProperties::Load();
        Device::Get().KeepScreenAwake();
        OpenStorage();
    } catch (const std::exception&) {
        // The rethrow after this skips everything below, so no manager is added and no session
        // begins without a configuration and an open store.
        Fail();
        throw;
    }
    AddManagers();
    BeginSession();
    // Listeners run with the managers in place and the session begun, but before the user template
    // has had a chance to change the entry scene.
    LoadingAwaked().Emit(*this);
    AddUserLoading();
    Log::Info("[loading] Awake() Done");
}

void LoadingScene::OnEnable() {
    Log::Info("[loading] OnEnable()");
    Log::Info("[loading][enable] begin  authentication processes");
    // Both identifiers come from the configuration that OnCreate loaded.
    Auth::AuthManager::InitializeWith(GlobalProperties::GameId(), GlobalProperties::AppId());
    Log::Info("[loading][enable] ostrovane sign in");
    if (!Device::Get().IsEditor()) AddPushHandlers();
    LoadingEnabled().Emit(*this);
    Log::Info("[loading] OnEnable() Done");
}

void LoadingScene::OnStart() {
    Log::Info("[loading] Start()");
    LoadingStarted().Emit(*this);
    Log::Info("[loading] Start() Done");
    GameBackground::Prepare(); // decoded while the splash shows
}

void LoadingScene::OpenStorage() {
    Log::Info("begin storage");
    Preferences::Get().OpenEncrypted(GlobalProperties::Storage().Password, GlobalProperties::Storage().Salt);
    Log::Info("end storage");
}

// Everything lands on the boot object, which OnCreate has marked to survive scene changes, so the
// managers live on when the first scene is replaced.
void LoadingScene::AddManagers() {
    Object& boot = Owner();
    boot.Add<LoggingHandler>();
    boot.Add<MainThreadQueue>();
    boot.Add<EventManager>();
    Log::Info("begin notifications manager");
    boot.Add<Ostrovane::Notifications::NotificationsManager>();
    Log::Info("dond notifications manager");
    boot.Add<StorageManager>();
    boot.Add<Properties>();
    boot.Add<Adverts::AdmobManager>();
    boot.Add<PoolManager>();
    boot.Add<GameSceneManager>();
    Log::Info("[loading][awake] begin auth manager setup");
    boot.Add<Auth::AuthManager>();
    Log::Info("[loading][awake] done auth manager setup");
    Log::Info("[loading] begin leaderboard manager");
    boot.Add<Leaderboards::LeaderboardManager>();
    Log::Info("[loading] done leaderboard manager");
}

void LoadingScene::AddPushHandlers() {
    using namespace Ostrovane::Notifications;
    Log::Info("[loading][push-notifications] begin push notifications wrappers");
    // Requires the manager that AddManagers put on this same object, so this may run only after
    // OnCreate has got that far.
    NotificationsManager& notifications = Owner().Require<NotificationsManager>();
    notifications.Add<RewardNotification>();
    notifications.Add<ReviewNotification>();
    notifications.Add<ChallengeNotification>();
    notifications.Add<UpgradeNotification>();
    Log::Info("[loading][push-notifications] done push notifications wrappers");
}

void LoadingScene::BeginSession() {
    WithProperties::Common().BeginSession();
    // Set once here and not repeated in the handler below; otherwise each reload of the store
    // would overwrite a stored sign-out.
    WithProperties::Cloud().IsSDKSignedIn = true;
    // The game scene loads the store once more. What is stored wins, such as the first session's time or a sign-out,
    // but this session did not begin when the last one did.
    Cloud::Storage().loaded.Connect(*this, [] { WithProperties::Common().BeginSession(); });
}

void LoadingScene::AddUserLoading() {
    const Template userLoading = Template::Load("Loading/LoadingUser");
    // The template is optional. Without it, or without SceneProperties on it, _entryScene stays
    // unset and OnLogin falls back to initSceneName.
    if (!userLoading) return;
    // The name is copied into _entryScene, so the hand-off doesn't depend on the instantiated
    // object still existing by then.
    if (const auto* properties = Instantiate(userLoading).Get<SceneProperties>()) _entryScene = properties->entryScene;
}

// Only OnCreate calls this, when the configuration, the device call or the store throws; it
// returns normally and leaves the rethrow to its caller.
void LoadingScene::Fail() {
    Disable();
    // Without its store the game must not run even for a frame.
    Application::Hold(true);
    Application::Quit();
}

void LoadingSceneDev::OnCreate() {
    // Outside the editor the component's values are ignored, leaving the language and the consent
    // switch as they were.
    if (!Device::Get().IsEditor()) return;
    Strings::SetLanguage(lang);
    // Writes the run-wide switch that ShowGDPR tests first. It starts out false, so the consent
    // dialog stays off until something turns it on.
    LoadingScene::GdprEnabled() = gdprEnabled;
}

} // namespace Extensions::Ostrovane
