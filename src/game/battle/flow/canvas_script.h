#pragma once

#include "engine/core/resources.h"
#include "framework/analytics/analytics_properties.h"
#include "framework/ui/base_menu.h"
#include "game/data/guides_properties.h"
#include "game/game.h"

#include <map>
#include <string>
#include <vector>

namespace Shardvane::Scenes::GameScene::Crystals {
class ICrystalManager;
}

namespace Shardvane::Scenes::GameScene {

enum class TypeGameStatus { RUNNING, STOPPED };

class MenuStep1Guide;
class MenuStep2Guide;
class MenuStep3Guide;

/// The controller of the battle's scene. It starts a level, switches the screens, pauses and resumes the battle behind
/// them, and closes the level as won or lost.
class CanvasScript final : public ListeningComponent, public Singleton<CanvasScript> {
public:
    /// `STOPPED` while there is none.
    static TypeGameStatus Status() { return Instance() ? Instance()->_status : TypeGameStatus::STOPPED; }
    /// One of the tutorial's steps is the active screen.
    static bool IsGuideInProgress();
    /// A level runs on the battle's own screen, neither paused nor over: what the hints and the tutorial wait for.
    static bool IsLevelInPlay();

    /// The generator of the crystal levels.
    static Crystals::ICrystalManager& CrystalManager();
    /// The screens of the tutorial's steps in the battle. The garage's step has its own.
    static inline const std::map<TypeGuide, std::string_view> GUIDES_MAPPING{
        {TypeGuide::STEP_1, "MENU_STEP_GUIDE_1"},
        {TypeGuide::STEP_2, "MENU_STEP_GUIDE_2"},
        {TypeGuide::STEP_3, "MENU_STEP_GUIDE_3"},
    };

    Handle<MenuStep1Guide> menuStep1Guide;
    Handle<MenuStep2Guide> menuStep2Guide;
    Handle<MenuStep3Guide> menuStep3Guide;

    /// The templates of the bosses, the first boss's first.
    std::vector<Template> PrefBosses;

    /// A tutorial step is shown over the screen below it; any other screen takes that one's place.
    void ActivateMenu(const std::string& menu);
    static void WaitTimeShowInters();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void OnNew(const std::string& menu);
    void Initialize(const std::string& menu);
    void OnEnd();

    void OnSwitch();
    void OnStop();
    void OnContinue();
    void OnContinueOnRecover();

    void OnBeginWin();
    void OnWin();
    void OnDeath();

    void OnActivateMenu(const std::string& menu);
    void OnMenusManagerActivate(const std::string& menu);
    void OnGameReview();
    void OnLeaderboardOpen();
    void OnGuideNext(const std::string& menu);
    /// Offers the next step that is due; the steps lead to one another as they close, so nothing asks for it.
    void OnGuideChooseNext();

    Routine ShowDefeatAfterTheBurst();
    static Routine CheckForClearedField();
    /// Ends the weapon trial and the doublings that were good for one battle.
    static void RestoreLoans();
    static PropertyMap LevelReport();

    TypeGameStatus _status = TypeGameStatus::STOPPED;
    Handle<BaseMenu> _activeMenu;
};

} // namespace Shardvane::Scenes::GameScene
