/*
 * Runs the game's start from the splash to the game scene and checks what survives a restart, a
 * quit, a damaged save or a missing configuration. Most tests let the boot object load the stored
 * properties, then look at those properties, the log or the recorded events. Restarting stands for
 * closing the game and opening it again over the same store. The later tests cover the boot
 * object's announcements, the consent dialog and the settings for development.
 */
#include "app/loading_scene.h"

#include "engine/core/resources.h"
#include "engine/core/stage.h"
#include "engine/services/preferences.h"
#include "framework/data/global_properties.h"
#include "framework/data/properties.h"
#include "framework/data/with_properties.h"
#include "framework/localization/strings.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/ui/menu_permissions.h"
#include "framework/utilities/date_utilities.h"
#include "online/auth/auth_manager.h"
#include "support/framework_test.h"
#include "support/game_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;
using namespace std::chrono_literals;

/// The real start of the game, up to a game scene that does nothing but start the store.
struct Boot : Testing::GameTest {
    void PassTheSplash() {
        // Registered before the frames run, so that the boot arrives in this small scene instead
        // of the real one. A failed assertion leaves only this helper, not the test that called
        // it.
        Stage::AddScene("GameScene", [](Scene& scene) { scene.Add("Store").Add<DummyPropertiesInitializer>(); });
        ASSERT_TRUE(RunUntil([] { return Stage::SceneName() == "GameScene"; }, 0.2f));
    }
};

TEST_F(Boot, WhatIsStoredOutlastsTheBootObjectsOwnWritesExceptTheSessionsBeginning) {
    const int firstStart = DateUtilities::NowTimestamp();
    PassTheSplash();
    EXPECT_FALSE(WithProperties::Common().IsFirstSession());
    // The boot signs in by itself, so the false stored below proves that a saved value wins over
    // what the boot writes.
    EXPECT_TRUE(WithProperties::Cloud().IsSDKSignedIn.Value);
    WithProperties::Common().Level = 12;
    WithProperties::Cloud().IsSDKSignedIn = false;

    // The five hours separate the two times checked at the end: the first session keeps its old
    // time, while the current one begins anew.
    Restart(5h);
    PassTheSplash();
    EXPECT_EQ(WithProperties::Common().Level.Value, 12);
    EXPECT_FALSE(WithProperties::Cloud().IsSDKSignedIn.Value);
    EXPECT_EQ(WithProperties::Common().FirstSessionTime.Value, firstStart);
    EXPECT_EQ(WithProperties::Common().BeginSessionTime.Value, DateUtilities::NowTimestamp());
}

TEST_F(Boot, QuittingDuringTheSplashLosesNeitherAPlainStoreNorAnEncryptedOne) {
    Preferences::Get().SetString("GAME_LEVEL", "12");
    Preferences::Get().Save();
    // The first round starts from the plain value written above, the second from the store that a
    // completed start has left behind. In both the game is closed after two frames of the splash,
    // and the start after that must still find level 12.
    for (int round = 0; round < 2; ++round) {
        Restart();
        game->RunFrames(2);
        Restart();
        PassTheSplash();
        EXPECT_EQ(WithProperties::Common().Level.Value, 12);
    }
}

TEST_F(Boot, ADamagedSaveIsReportedOnceAndKeptAsideAndTheGameStartsAfresh) {
    // The list breaks off in the middle of a record, so it decrypts well but cannot be parsed.
    const std::string damaged = R"([{"value":"12",)";
    Restart();
    // The password and salt come from the global properties, so these have to be loaded before the
    // encrypted store can be opened and written by hand.
    GlobalProperties::Load();
    Preferences::Get().OpenEncrypted(GlobalProperties::Storage().Password, GlobalProperties::Storage().Salt);
    // Marks the store as encrypted, so that the start reads the damaged text through the encrypted
    // path.
    Preferences::Get().SetInt(CloudStorage::ENCRYPTED_KEY, CloudStorage::ENCRYPTED_ENABLED);
    Preferences::Get().SetEncrypted(CloudStorage::STORAGE_KEY, damaged);
    PassTheSplash();
    EXPECT_EQ(WithProperties::Common().Level.Value, CommonProperties::DEFAULT_LEVEL);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[cloud-storage] the saved game is not a list of records"));
    EXPECT_THAT(log.lines, Contains("[cloud-storage] a copy of the damaged saved game is kept as S_DAMAGED_1"));

    // The copy has to outlast another start and match the damaged text exactly.
    Restart();
    PassTheSplash();
    EXPECT_EQ(Preferences::Get().GetEncrypted("S_DAMAGED_1"), damaged);
}

TEST_F(Boot, ComingHomeAndPlayingAgainDoublesNothing) {
    PassTheSplash();
    // A handle tells whether the very same boot object is still there after the second round, not
    // just another one of its kind.
    const Handle<LoadingScene> boot = LoadingScene::Instance();
    const int objects = game->ReadState().counts.objects;
    const std::size_t listeners = EventManager::ListenerCount();

    // The start scene once more: this time it is the home screen, and it stays until the player moves on.
    GameSceneManager::Instance()->HomeScene();
    ASSERT_TRUE(RunUntilButton("StartButton"));
    // Gives the start scene time to move on by itself, which it must not do now.
    game->RunFrames(30);
    EXPECT_EQ(Stage::SceneName(), "InitScene");
    game->Tap("StartButton");
    PassTheSplash();
    EXPECT_EQ(LoadingScene::Instance(), boot);
    // An equal count shows that the second pass registered nobody twice.
    EXPECT_EQ(EventManager::ListenerCount(), listeners);
    EXPECT_EQ(game->ReadState().counts.objects, objects + 1); // the second store starter, which does nothing
}

TEST_F(Boot, WithoutAConfigurationTheGameEndsBeforeItTouchesTheStore) {
    const Playtest::TemporaryFolder nothing;
    Stage::AddScene("InitScene", [&](Scene& scene) {
        // The folder must be switched before the boot object is added, because that object looks
        // for its configuration there.
        Resources::SetFolder(nothing.Path());
        scene.Add("LoadingScene").Add<LoadingScene>();
    });
    game->RunFrames(30);
    EXPECT_TRUE(game->HasQuit());
    // The missing instance shows that the game quit before any properties were set up.
    EXPECT_FALSE(Properties::Instance());
    EXPECT_THAT(log.TakeErrors(), Contains("Failed to load AssetBundle `settings`!"));
}

TEST_F(Boot, TheHandOffLoadsTheGamesOwnEntrySceneUnlessItIsDisabled) {
    Stage::AddScene("Own", [](Scene&) {});
    Template::Add("Loading/LoadingUser", [](Object& user) { user.Add<SceneProperties>().entryScene = "Own"; });
    game->RunFrames();
    // Created only after the first frame, so that events from the boot itself are not recorded.
    Testing::EventRecorder events;
    LoadingScene& boot = *LoadingScene::Instance();

    // With the entry scene disabled, the hand-off only reports that loading is done; otherwise the
    // request to start the scene comes first.
    boot.disableInitScene = true;
    boot.OnLogin();
    EXPECT_THAT(events.Take(), ElementsAre("GAME_LOADING_DONE"));

    boot.disableInitScene = false;
    boot.OnLogin();
    EXPECT_THAT(events.Take(), ElementsAre("RUN_LOADING_START_SCENE", "GAME_LOADING_DONE"));
    // The scene changes during a frame, not within the call.
    game->RunFrames();
    EXPECT_EQ(Stage::SceneName(), "Own");
}

TEST_F(Boot, TheBootObjectAnnouncesItsWakingWithTheSessionBegunThenItsSignInThenItsFirstFrame) {
    // Being tracked, it can own the connections below.
    struct Companion : Engine::Tracked {
        std::vector<std::string> heard;
    } companion;
    const auto hear = [&companion](const char* what) {
        return [&companion, what](LoadingScene& sender) {
            EXPECT_EQ(&sender, LoadingScene::Instance().Get());
            companion.heard.push_back(fmt::format("{} first-session:{} signing-in:{}", what,
                                                  WithProperties::Common().IsFirstSession(),
                                                  Components::Auth::AuthManager::Auth().has_value()));
        };
    };
    // Connected before any frame has run, since the boot object wakes during the first ones and a
    // later listener would miss it.
    LoadingScene::LoadingAwaked().Connect(companion, hear("awaked"));
    LoadingScene::LoadingEnabled().Connect(companion, hear("enabled"));
    LoadingScene::LoadingStarted().Connect(companion, hear("started"));
    game->RunFrames(3);
    // The session has begun by the first announcement, so none of them sees a first session. The
    // sign-in exists from the second one on.
    EXPECT_THAT(companion.heard, ElementsAre("awaked first-session:false signing-in:false",
                                             "enabled first-session:false signing-in:true",
                                             "started first-session:false signing-in:true"));
}

TEST_F(Boot, TheConsentDialogIsOfferedOnlyWhereItIsEnabledAndOnlyUntilItHasBeenClosed) {
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    // Asks for the dialog and reports whether it really appeared, judged by its button for
    // agreeing after five frames.
    const auto offered = [this] {
        LoadingScene::ShowGDPR();
        game->RunFrames(5);
        return game->ReadState().FindButton("Consent.Agree") != nullptr;
    };
    EXPECT_FALSE(offered());

    // The call above showed nothing while this was off, and turning it on is all that changes
    // before the next attempt.
    LoadingScene::GdprEnabled() = true;
    ASSERT_TRUE(offered());
    // Leaving answers it too, but gives no consent to what the leaderboards would send.
    game->Tap("Consent.Leave");
    EXPECT_EQ(game->Get("CLOUD_GDPR"), "True");
    EXPECT_EQ(game->Get("CLOUD_GDPR_CONSENT"), "False");
    // Closing the dialog counts as an answer even without consent, so it does not come back.
    EXPECT_FALSE(offered());
}

TEST_F(Boot, NoPlatformOfOursAsksForTheTrackingPermission) {
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    // Throws away what the start has recorded, so that the journal read later holds only what the
    // request caused.
    game->TakeJournal();
    LoadingScene::ShowIOSPermissions();
    EXPECT_FALSE(UI::MenuPermissions::TryShow());
    game->RunFrames(5);
    const Playtest::Happenings journal = game->TakeJournal();
    EXPECT_THAT(journal.events, IsEmpty());
    EXPECT_EQ(game->ReadState().screen, "");
    EXPECT_TRUE(game->ReadState().CanPress("GameManager.StartGame"));
}

using DevelopmentSettings = Testing::FrameworkTest;

TEST_F(DevelopmentSettings, ApplyOnlyInADevelopmentEnvironment) {
    // The player's case comes first, because the language and the consent flag set by the other
    // one would still be there and hide a failure.
    for (const bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "development" : "player's");
        platform.device->editor = editor;
        Object& settings = Object::Create("Settings");
        // Kept inactive while the component is added and filled in, so that it applies its
        // settings only when it is activated below, with all of them in place.
        settings.SetActive(false);
        auto& dev = settings.Add<LoadingSceneDev>();
        dev.lang = SystemLanguage::Japanese;
        dev.gdprEnabled = true;
        settings.SetActive(true);
        EXPECT_EQ(Strings::Language() == SystemLanguage::Japanese, editor);
        EXPECT_EQ(LoadingScene::GdprEnabled(), editor);
    }
}

} // namespace
