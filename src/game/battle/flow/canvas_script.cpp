/*
 * Drives the battle scene from events: OnEnable ties the scene's messages to handlers, and nearly
 * all the other methods run in answer to one. A level goes from OnNew through Initialize, which
 * shows a screen and, on the battle's own screen, sets `_status` to running and starts crystals or
 * a boss. OnWin and OnDeath close the session, report it and switch to a result screen, while
 * OnStop and OnContinue only pause and resume. Screen changes made here go through ActivateMenu,
 * which keeps `_activeMenu` in step with MenusManager. Other components read the state through
 * Status and IsLevelInPlay.
 */
#include "game/battle/flow/canvas_script.h"

#include "channel/sdk_manager.h"
#include "engine/services/preferences.h"
#include "framework/analytics/tracker.h"
#include "framework/components/shaker.h"
#include "framework/ui/game_scene_event_type.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/ui/menus_manager.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/effects/ship_effects.h"
#include "game/battle/ship/player.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/battle/tutorial/menu_step_guides.h"
#include "game/crystals/levels/crystal_manager_v3.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/data/screen_names.h"
#include "game/data/ship_properties.h"
#include "game/meta/garage/guns/weapons.h"
#include "game/meta/garage/upgrades/upgrades_manager.h"
#include "game/meta/start/game_manager.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/storage_manager.h"

namespace Shardvane::Scenes::GameScene {
namespace {

// OnCreate loads Boss_1 up to this number, so an eighth boss needs both its prefab and a count of
// 8.
constexpr int kBossCount = 7;
/// Seconds from a level's end to the advert that follows it.
constexpr float kInterstitialDelay = 2.5f;
constexpr std::string_view kReviewScreen = "MENU_REVIEW";

bool IsBossLevel() { return GameProperties::LevelType() == TypeBattle::BOSS; }

PropertyMap LevelProperty() { return {{"Level", std::to_string(WithProperties::Common().Level)}}; }

} // namespace

// Dereferences the V3 generator's instance, so call it only while that instance exists.
Crystals::ICrystalManager& CanvasScript::CrystalManager() { return *Crystals::V3::CrystalManagerV3::Instance(); }

bool CanvasScript::IsGuideInProgress() { return ScreenNames::IsGuideStep(MenusManager::Instance()->ActiveType()); }

// All three must hold: `_status` turns to STOPPED on a pause, the gameplay status leaves NEW once
// ProgressComponent begins the win, and a defeat or tutorial screen makes the battle's screen no
// longer the active one.
bool CanvasScript::IsLevelInPlay() {
    return Status() == TypeGameStatus::RUNNING && BattleProperties::Status() == TypeGameplayStatus::NEW &&
           MenusManager::IsActive(ScreenNames::kBattle);
}

void CanvasScript::ActivateMenu(const std::string& menu) {
    MenusManager& menus = *MenusManager::Instance();
    const bool isGuide = ScreenNames::IsGuideStep(menu);
    // A tutorial step keeps the music of the screen below it.
    if (!isGuide) SoundsManager::Instance()->PlayBackground(menu);
    EventManager::EmitEvent(MenusManager::EVENT_DEACTIVATE_MENU);
    // Asking for the screen already shown stops here, after the music and the deactivation event.
    // OnContinue relies on this: it passes the active screen's own name to get those two effects
    // without showing the screen anew.
    if (menus.ActiveType() == menu) return;
    // An unknown name throws before the old screen is hidden or the active type changes.
    if (!MenusManager::Find(menu)) throw std::invalid_argument(fmt::format("there is no screen named {}", menu));

    // Refreshed from the manager first, so the screen hidden next is the one really active, even
    // if it was set by other code than this method.
    if (menus.HasActiveMenu()) _activeMenu = menus.ActiveMenu();
    if (_activeMenu && !isGuide) _activeMenu->SetActive(false);
    menus.SetActiveType(menu);
    // Written after SetActiveType, so that battle stands as the previous screen whatever that call
    // leaves there.
    if (menu == kReviewScreen) menus.PreviousType = ScreenNames::kBattle;
    _activeMenu = menus.ActiveMenu();

    const bool isDefeat = menu == ScreenNames::kDefeat || menu == ScreenNames::kBossDefeat;
    // A defeat reached from the battle stays hidden for now and is shown by the routine. One
    // reached from another screen, such as the review, appears at once.
    if (isDefeat && menus.PreviousType == ScreenNames::kBattle) {
        StartRoutine(ShowDefeatAfterTheBurst());
        return;
    }
    if (menu == ScreenNames::kBattle) Player::Instance()->State = PlayerState::PLAY;
    _activeMenu->SetActive(true);
    // Listeners to this event hear of every screen shown here except the defeats.
    if (!isDefeat) EventManager::EmitEvent(GameSceneEventType::BATTLE_MENU_RENDERED, menus.ActiveType());
}

// Does not wait by itself: OnWin and OnDeath delay the call by `kInterstitialDelay`. Without an
// SDK manager no advert is asked for.
void CanvasScript::WaitTimeShowInters() {
    constexpr int kAfterLevelAdvert = 201;
    if (const auto sdk = SdkManager::Instance())
        sdk->ShowAd(SdkManager::VideoType::IntersAd, {}, "", kAfterLevelAdvert);
}

void CanvasScript::OnCreate() {
    // A second controller removes itself before it loads anything, so one set of templates and one
    // `_status` serve the scene.
    if (!BecomeInstanceIfFirst()) return RemoveNow();
    for (int boss = 1; boss <= kBossCount; ++boss) {
        // Boss numbers start at 1 and the vector at 0, so boss 3 lies at index 2.
        PrefBosses.push_back(Template::Load(fmt::format("Prefabs/Boss/Boss_{}", boss)));
    }
}

void CanvasScript::OnEnable() {
    ListenWhileEnabled(GameSceneEventType::BATTLE_NEW_LEVEL, &CanvasScript::OnNew);
    ListenWhileEnabled(GameSceneEventType::BATTLE_END_LEVEL, &CanvasScript::OnEnd);
    ListenWhileEnabled(GameSceneEventType::BATTLE_STOP, &CanvasScript::OnStop);
    ListenWhileEnabled(BaseMenu::MENU_SWITCH_EVENT_NAME, &CanvasScript::OnSwitch);
    ListenWhileEnabled(GameSceneEventType::BATTLE_CONTINUE, &CanvasScript::OnContinue);
    ListenWhileEnabled(GameSceneEventType::BATTLE_CONTINUE_ON_RECOVER_LEVEL, &CanvasScript::OnContinueOnRecover);
    ListenWhileEnabled(GameSceneEventType::BATTLE_BEGIN_WIN, &CanvasScript::OnBeginWin);
    ListenWhileEnabled(GameSceneEventType::BATTLE_WIN, &CanvasScript::OnWin);
    ListenWhileEnabled(GameSceneEventType::BATTLE_PLAYER_DEATH, &CanvasScript::OnDeath);
    ListenWhileEnabled(GameSceneEventType::BATTLE_ACTIVATE_MENU, &CanvasScript::OnActivateMenu);
    ListenWhileEnabled(MenusManager::EVENT_ACTIVATE_MENU, &CanvasScript::OnMenusManagerActivate);
    ListenWhileEnabled("GAME_REVIEW", &CanvasScript::OnGameReview);
    ListenWhileEnabled("LEADERBOARD_OPEN", &CanvasScript::OnLeaderboardOpen);
    ListenWhileEnabled(GameEventType::GUIDE_NEXT, &CanvasScript::OnGuideNext);
    ListenWhileEnabled(GameEventType::GUIDE_CHOOSE_NEXT, &CanvasScript::OnGuideChooseNext);
}

void CanvasScript::OnStart() {
    // Whoever loaded the scene to open a screen has pressed a start button already.
    const std::optional<std::string> requested = GameSceneManager::Instance()->TakeRequestedScreen();
    // Has to come before OnNew, which returns at once while `isStartGame` is false.
    if (requested) GameManager::Instance()->OpenGate();
    BattleProperties::Reset();
    // OnWin and OnDeath return the loans too, but a battle left by another way reaches neither, so
    // each start of the scene returns them again.
    RestoreLoans();
    OnNew(requested.value_or(std::string(ScreenNames::kBattle)));
}

// Nothing is prepared until the game has been started. The bonuses and battle properties are
// renewed before Initialize, since the level it starts builds on them.
void CanvasScript::OnNew(const std::string& menu) {
    if (!GameManager::Instance()->isStartGame) return;
    if (IsBossLevel()) Tracker::TrackEvent(fmt::format("level_{}", WithProperties::Common().Level), LevelProperty());
    Log::Info("[canvas-script] on new {}", menu);
    BonusesManager::New();
    BattleProperties::New();
    if (menuStep1Guide) menuStep1Guide->TryShow();
    Initialize(menu);
}

void CanvasScript::Initialize(const std::string& menu) {
    // The screen comes first because the check below depends on it. With any screen but the
    // battle's, the player is set up and nothing else starts: no session, no crystals, and
    // `_status` stays as it was.
    ActivateMenu(menu);
    Player::Instance()->Initialize();
    if (!MenusManager::IsActive(ScreenNames::kBattle)) return;

    WithProperties::Common().BeginSession();
    // Set before the start events go out, so that listeners asking for Status already find the
    // level running.
    _status = TypeGameStatus::RUNNING;
    // A boss level gets neither crystals nor OpenFire here; the guns start when END_CREATE_BOSS
    // reaches BaseGun.
    if (IsBossLevel()) return EventManager::EmitEvent(GameEventType::BATTLE_START_BOSS_LEVEL);
    CrystalManager().Initialize();
    Player::Instance()->OpenFire();
    EventManager::EmitEvent(GameEventType::BATTLE_START_CRYSTAL_LEVEL);
}

void CanvasScript::OnEnd() {
    // After a win or a death the session has been closed already and a result screen is active, so
    // this check keeps it from being closed twice.
    if (MenusManager::IsActive(ScreenNames::kBattle)) WithProperties::Common().EndSession();
    _status = TypeGameStatus::STOPPED;
    StorageManager::RequestSave();
    BattleProperties::Dispose();
}

void CanvasScript::OnSwitch() { EventManager::EmitEvent(GameSceneEventType::BATTLE_STOP); }

// A pause, not an end: the session stays open and the battle's data is stopped rather than
// disposed of, so OnContinue can pick it up.
void CanvasScript::OnStop() {
    _status = TypeGameStatus::STOPPED;
    StorageManager::RequestSave();
    BattleProperties::Stop();
}

void CanvasScript::OnContinue() {
    // Must precede the check for a cleared field, because ProgressComponent begins no win while
    // the status is STOPPED.
    _status = TypeGameStatus::RUNNING;
    StorageManager::RequestSave();
    BattleProperties::Continue();
    ActivateMenu(MenusManager::Instance()->ActiveType());
    StartRoutine(CheckForClearedField());
}

void CanvasScript::OnContinueOnRecover() {
    _status = TypeGameStatus::RUNNING;
    // The battle's screen is made active before BATTLE_CONTINUE goes out. OnContinue listens to
    // that event and activates whatever screen is current, which would otherwise still be the
    // defeat.
    ActivateMenu(std::string(ScreenNames::kBattle));
    EventManager::EmitEvent(GameSceneEventType::BATTLE_CONTINUE);
    // The revived ship gets a moment to move out of harm's way.
    constexpr float kRevivalShield = 3;
    BonusesManager::Activate<ShieldComponent>().RunWithoutGuide(kRevivalShield);
}

void CanvasScript::OnBeginWin() {
    SoundsManager::Instance()->StopBackground();
    if (const auto leaderboards = Leaderboards::LeaderboardManager::Instance()) leaderboards->SetScores();
}

void CanvasScript::OnWin() {
    CommonProperties& common = WithProperties::Common();
    RestoreLoans();
    // Closed before the report is built, as LevelReport reads the session's times. The report also
    // precedes the level's increment, so winning level 4 is reported as 4 and the counter then
    // moves to 5.
    common.EndSession();
    Tracker::TrackEvent("win", LevelReport());

    // Read before the level goes up, since the type may be another for the next level, and the
    // victory screen must match the one just won.
    const bool wasBossLevel = IsBossLevel();
    Log::Info("胜利....");
    ++common.Level;
    ++common.Wins;
    // The first win, from level 1 to 2, is enough to set this mark; later wins write the same
    // value again.
    if (common.Level > 1) Preferences::Get().SetInt(SdkManager::kLevelWonKey, 1);
    ActivateMenu(std::string(wasBossLevel ? ScreenNames::kBossVictory : ScreenNames::kVictory));
    Invoke(kInterstitialDelay, WaitTimeShowInters);
    StorageManager::RequestSave();
}

void CanvasScript::OnDeath() {
    EventManager::EmitEvent(Shaker::CAMERA_SHAKE_VIBRATE_EVENT_NAME);
    WithProperties::Common().EndSession();
    RestoreLoans();

    // The common report is extended with the hit points and the ship's strength, which a win does
    // not send.
    PropertyMap report = LevelReport();
    report.insert({
        {"TotalHP", std::to_string(BattleProperties::TotalHP())},
        {"LeftHP", std::to_string(BattleProperties::LeftHP())},
        {"Damage", std::to_string(ShipProperties::Damage())},
        {"Rate", std::to_string(ShipProperties::Rate())},
    });
    Tracker::TrackEvent("death", report);

    ++BattleProperties::DeathsCount();
    ++WithProperties::Common().Deaths;
    BattleProperties::RetriesInc();
    // The level is unchanged by a death, so its type can be read here directly, unlike in OnWin.
    ActivateMenu(std::string(IsBossLevel() ? ScreenNames::kBossDefeat : ScreenNames::kDefeat));
    Invoke(kInterstitialDelay, WaitTimeShowInters);
}

void CanvasScript::OnActivateMenu(const std::string& menu) {
    Log::Info("{}", menu);
    ActivateMenu(menu);
}

void CanvasScript::OnMenusManagerActivate(const std::string& menu) {
    // The battle is entered by way of NextLevel instead of a plain screen switch. Other names are
    // ignored here and reach ActivateMenu through BATTLE_ACTIVATE_MENU.
    if (menu == ScreenNames::kBattle) GameSceneManager::Instance()->NextLevel(menu);
}

void CanvasScript::OnGameReview() {
    Tracker::TrackEvent("review", LevelProperty());
    ActivateMenu(std::string(kReviewScreen));
}

void CanvasScript::OnLeaderboardOpen() { SoundsManager::Instance()->OpenLeaderboard(); }

void CanvasScript::OnGuideNext(const std::string& menu) {
    // While the battle is stopped the request is dropped, not kept for later. An unknown name
    // therefore throws only while running.
    if (_status == TypeGameStatus::STOPPED) return;
    if (menu == ScreenNames::kGuideStep1) {
        if (menuStep1Guide) menuStep1Guide->TryShow();
    } else if (menu == ScreenNames::kGuideStep2) {
        if (menuStep2Guide) menuStep2Guide->TryShow();
    } else if (menu == ScreenNames::kGuideStep3) {
        if (menuStep3Guide) menuStep3Guide->TryShow();
    } else {
        throw std::invalid_argument("type");
    }
}

void CanvasScript::OnGuideChooseNext() {
    const GuidesProperties& guides = GameProperties::Instance().Guides;
    const auto next = GUIDES_MAPPING.find(guides.Next());
    // The garage's step is chosen in the garage.
    if (guides.IsFinished() || next == GUIDES_MAPPING.end()) return;
    // The event comes back to OnGuideNext, which shows the step.
    if (MenusManager::IsActive(ScreenNames::kBattle))
        EventManager::EmitEvent(GameEventType::GUIDE_NEXT, std::string(next->second));
}

Routine CanvasScript::ShowDefeatAfterTheBurst() {
    // Keeps its own handle, because `_activeMenu` may point to another screen by the time the wait
    // is over.
    const Handle<BaseMenu> defeat = _activeMenu;
    Player::Instance()->State = PlayerState::PAUSE;
    co_await Seconds(1);
    // If the player has moved to another screen within the second, the defeat must not pop up over
    // it.
    if (!MenusManager::IsActive(defeat->Name())) co_return;
    // Repeated because a battle screen activated during the wait sets the state to PLAY.
    Player::Instance()->State = PlayerState::PAUSE;
    defeat->SetActive(true);
}

Routine CanvasScript::CheckForClearedField() {
    // A field emptied while paused could not begin the win, as that needs a running level. One
    // step after resuming, the redraw makes ProgressComponent test for it again.
    co_await NextStep();
    if (BattleProperties::AllCrystals().Active().Empty())
        EventManager::EmitEvent(GameEventType::REDRAW_SLIDER_PROGRESS);
}

void CanvasScript::RestoreLoans() {
    WeaponsManager::Restore();
    Improvements::UpgradesManager::Restore();
}

// Reads the live values, so call it after EndSession and before the level or the battle's data
// changes.
PropertyMap CanvasScript::LevelReport() {
    const CommonProperties& common = WithProperties::Common();
    return {
        {"Level", std::to_string(common.Level)},
        {"BeginSessionTime", std::to_string(common.BeginSessionTime)},
        {"EndSessionTime", std::to_string(common.EndSessionTime)},
        {"CrystalsKilled", std::to_string(BattleProperties::CrystalsKilledOnLevel())},
        {"CoinsEarned", std::to_string(BattleProperties::EarnedCoins())},
    };
}

} // namespace Shardvane::Scenes::GameScene
