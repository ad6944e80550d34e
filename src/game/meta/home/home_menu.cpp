#include "game/meta/home/home_menu.h"

#include "engine/core/time.h"
#include "engine/services/device.h"
#include "framework/data/global_properties.h"
#include "framework/data/with_properties.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/ui/menus_manager.h"
#include "game/data/game_properties.h"
#include "game/data/screen_names.h"
#include "online/notifications/notifications.h"

namespace Shardvane::Scenes::InitScene {
namespace {

/// The start scene has handed over to the game once in this run.
struct HandOver {
    bool done = false;
};

bool& HasHandedOver() { return RunState<HandOver>().done; }

bool RequiresUpgrade() { return WithProperties::Common().RequiresUpgrade(); }

} // namespace

void CanvasScript::OnCreate() {
    Time::SetScale(1);
    _isHome = std::exchange(HasHandedOver(), true);
    if (_isHome && splash) splash->DestroyNow();
}

void CanvasScript::OnStart() {
    if (_isHome) MenusManager::Instance()->ActivateMenu(HomeMenu::NAME);
}

void Init::OnStart() {
    using namespace Extensions::Ostrovane::Notifications;
    const auto notifications = NotificationsManager::Instance();
    // The boot object has registered one already, unless it left the push messages out.
    if (notifications && !notifications->Handles(RewardNotification::REWARD_TYPE)) {
        notifications->Add<RewardNotification>();
    }
}

void StartButton::OnClick() {
    GameProperties& game = GameProperties::Instance();
    GameProperties::IsUserPlayedOnce() = true;
    const std::string_view screen =
        WithProperties::Common().IsFirstSession() ? ScreenNames::kBattle : game.OpeningScreen();
    GameSceneManager::Instance()->GameScene(screen);
}

void StartButton::OnCreate() { Owner().SetActive(!GameProperties::IsUserPlayedOnce() && !RequiresUpgrade()); }

void EnterButton::OnClick() {
    MenusManager::Instance()->SetActiveType(ScreenNames::kGarage);
    // The game scene is asked for the garage through the navigator, which outlives this scene's screens. No level is
    // closed or begun on the way: the garage opens on none.
    GameSceneManager::Instance()->LoadGameScene(ScreenNames::kGarage);
}

void EnterButton::OnCreate() { Owner().SetActive(GameProperties::IsUserPlayedOnce() && !RequiresUpgrade()); }

void InstagramButton::OnClick() { Device::Get().OpenUrl(GlobalProperties::InstagramUrl()); }

void PrivacyButton::OnClick() { Device::Get().OpenUrl(GlobalProperties::PrivacyUrl()); }

void HomeButton::OnClick() { GameSceneManager::Instance()->HomeScene(); }

} // namespace Shardvane::Scenes::InitScene
