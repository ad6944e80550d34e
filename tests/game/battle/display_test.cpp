/*
 * Checks what the battle's screen shows around the fight: the garage button, the diagnostic
 * readout and the backdrop that screens share. The first test drives the real button through
 * levels and a tap, while the second builds small objects by hand and adds the components to them.
 * In both, switching an object on is what makes its component act, so the state it reads has to be
 * set before that.
 */
#include "battle_fixture.h"
#include "engine/animation/state_animator.h"
#include "engine/core/application.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "framework/data/with_properties.h"
#include "framework/ui/base_menu.h"
#include "framework/ui/menus_manager.h"
#include "game/battle/display/background.h"
#include "game/battle/display/camera_script.h"
#include "game/battle/display/fps.h"
#include "game/battle/ship/player_effects.h"
#include "game/data/game_event_type.h"
#include "game/data/screen_names.h"

namespace {

using namespace Shardvane;
using testing::Contains;
using Testing::Occurrences;
using testing::StartsWith;

using Display = Testing::BattleTest;

TEST_F(Display, TheGaragesButtonPulsesOnTheFirstLevelsAndAfterEachBossAndOpensTheGarage) {
    // The levels sit on both sides of each change: 11 pulses and 12 does not. 41 is five past 36,
    // yet no longer pulses.
    const std::pair<int, bool> levels[] = {{1, true},  {11, true}, {12, false}, {15, false},
                                           {16, true}, {36, true}, {37, false}, {41, false}};
    StartBattle();
    Engine::Object& button = *MenusManager::Find(ScreenNames::kBattle)->Owner().Find("UpgradeButton");
    for (const auto& [level, pulses] : levels) {
        SCOPED_TRACE(level);
        WithProperties::Common().Level = level;
        // Switching the button off and on makes it choose its animation again for the level just
        // set.
        button.SetActive(false);
        button.SetActive(true);
        EXPECT_EQ(button.Require<Engine::StateAnimator>().CurrentState() == "Pulse", pulses);
    }

    WithProperties::Common().Level = kLevel;
    game->TakeJournal();
    game->Tap("UpgradeButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kGarage));
    const Playtest::Happenings happened = game->TakeJournal();
    EXPECT_EQ(Occurrences(happened.events, GameEventType::GAME_VERIFY_BONUSES_DONE), 1);
    EXPECT_THAT(happened.analytics, Contains("qx_upgrade_btn"));
}

TEST_F(Display, TheDiagnosticPiecesShowTheFrameTimeHoldTheirPlaceAndFillTheSharedBackdrop) {
    StartBattle();
    Engine::Object& readout = Engine::Object::Create("Readout");
    readout.Add<FPS>();
    readout.Add<Scenes::GameScene::CameraScript>();
    Engine::Object& pinned = readout.AddChild("Pinned");
    pinned.Add<PlayerComponents::AMagnet>();
    pinned.local.position = {1, 2, 3};
    // Set to another value first, so that finding 60 afterwards proves that the components put it
    // there.
    Engine::Application::SetTargetFrameRate(30);
    game->RunFrames(2);
    EXPECT_THAT(readout.Find("FPS")->Require<Engine::Label>().text, StartsWith("ms: "));
    EXPECT_EQ(pinned.local.position, Engine::Vec3(0));
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);

    Engine::Object& shared = Engine::Object::Create("Shared");
    shared.Add<Engine::Widget>();
    Engine::Object& own = Engine::Object::Create("Own");
    own.Add<Engine::Widget>();
    own.AddChild("Content").Add<Engine::Widget>();
    Engine::Object& backdrop = own.AddChild("Backdrop");
    // The backdrop is kept inactive until both containers are set, because it moves to the shared
    // one as it becomes active.
    backdrop.SetActive(false);
    backdrop.Add<Engine::Widget>();
    auto& background = backdrop.Add<Background>();
    background.containerRect = shared;
    background.ownContainer = own;
    backdrop.SetActive(true);
    EXPECT_EQ(backdrop.Parent(), &shared) << "behind whatever screen is open";
    EventManager::EmitEvent(MenusManager::EVENT_DEACTIVATE_MENU);
    EXPECT_EQ(backdrop.Parent(), &own);
    // It was added after the content, so being first shows that it is put back in front of its
    // siblings in the list.
    EXPECT_EQ(own.Children().front(), &backdrop) << "drawn behind its screen's content";
}

} // namespace
