/*
 * Places support ships on alternating sides and lets them trail the player's ship. The side is
 * kept in state shared by the ships of a run, and each Initialize flips it. Battle events then
 * stop the fire, start the win flight or burst the ship.
 */
#include "game/battle/ship/bot.h"

#include "framework/ui/game_scene_event_type.h"
#include "game/battle/ship/player.h"

namespace Shardvane::Scenes::GameScene {
namespace {

struct NextPlace {
    bool side = false;
};

} // namespace

void Bot::Initialize(Loading::TypeGun typeGun) {
    bool& side = RunState<NextPlace>().side;
    // Takes the stored side and leaves the other one for the next: false, true, false and so on.
    _currentSide = std::exchange(side, !side);
    // Must precede Rebuild, which reads it through TypeGun() to make the gun.
    _typeGun = typeGun;
    Owner().SetActive(true);
    Rebuild(_currentSide ? DEFAULT_BOT_POS_LEFT : DEFAULT_BOT_POS_RIGHT);
    Body().Owner().local.position.x = _currentSide ? wingOffset : -wingOffset;
}

void Bot::StartFire() {
    if (!Gun) CreateGun(TypeGun::BULLET);
    Gun->ToggleShooting(true);
}

void Bot::OnEnable() {
    ListenWhileEnabled(GameSceneEventType::BATTLE_BEGIN_WIN, &Bot::StopFire);
    ListenWhileEnabled(GameSceneEventType::BATTLE_COINS_COLLECTED, &Bot::FlyAway);
    ListenWhileEnabled(GameSceneEventType::BATTLE_PLAYER_DEATH, &Bot::Burst);
}

void Bot::OnStart() { Owner().SetPosition(Player::Instance()->Owner().Position() - Vec3(0, 0, 1)); }

void Bot::OnStep() {
    constexpr float kSlack = 0.1f;
    constexpr float kFollowFraction = Clamp01(Constants::SPEED_PLAYER_X * 0.5f);

    const float x = Owner().Position().x;
    // With the player at 2 the target is 2.4 or 1.6; in the middle both are 0, and just the body's
    // offset parts the ships.
    const float target = Player::Instance()->Owner().Position().x * (_currentSide ? 1.2f : 0.8f);
    if (std::abs(target - x) > kSlack) SlideTo(Lerp(x, target, kFollowFraction), target > x);
}

} // namespace Shardvane::Scenes::GameScene
