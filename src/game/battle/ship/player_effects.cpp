/*
 * Carries out a ship's death, its win flight and the pull on the coins. The death and the flight
 * are started by the ship with its body's data, and leave their marks there for other code to
 * read. The coin pull answers events instead, and the coins are earned when a flight arrives.
 */
#include "game/battle/ship/player_effects.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "framework/components/rigidbody_2d_extensions.h"
#include "framework/components/shaker.h"
#include "framework/ui/game_scene_event_type.h"
#include "game/battle/arena/arena.h"
#include "game/battle/field/coin.h"
#include "game/battle/ship/bot.h"
#include "game/battle/ship/player.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"
#include "game/data/ship_properties.h"

namespace Shardvane::PlayerComponents {

void PlayerDieComponent::OnEnable() {
    ListenWhileEnabled(GameSceneEventType::BATTLE_MENU_RENDERED, &PlayerDieComponent::FreezeDebris);
}

void PlayerDieComponent::Activate(PlayerBodyData& data) {
    // Player::OnHit ignores a body so marked, and Player::OnResume builds a new one because of it.
    data.died = true;
    // Drops the handles to an earlier body's debris.
    _rbs.clear();
    EventManager::EmitEvent(Shaker::CAMERA_SHAKE_EVENT_NAME);
    SoundsManager::Instance()->PlayerDie();

    for (const auto& part : data.destroyable) {
        // The parts get physics bodies just now, so until its death they stay together as one
        // ship.
        RigidBody& body = *_rbs.emplace_back(part->Add<RigidBody>());
        body.AddImpulse({Random::Float(10.4f, 20.5f), Random::Float(10.4f, 20.5f)});
        body.AddTorque(Random::Float(5, 20));
        Instantiate(explodePrefab, Owner().Position(), part.Get());
    }
}

void PlayerDieComponent::FreezeDebris() {
    for (const auto& body : _rbs) {
        // A continue destroys the old body, so a handle may be empty by now.
        if (body) body->SetSimulated(false);
    }
}

void PlayerWinFlyComponent::Activate(PlayerBodyData& data) {
    constexpr float kFlightTime = 2;
    // One flight per body: a repeated event neither restarts it nor earns the coins again.
    if (data.flying || data.flied) return;

    EventManager::EmitEvent(GameEventType::BATTLE_FLY);
    data.firePS->Owner().SetActive(true);
    data.firePS->Play();
    // Physics must not work against the tween that moves the ship; Rebuild lifts the pause for the
    // next level.
    Rigidbody2DExtensions::Pause(Player::Instance()->RB());
    if (Bot::Instance() && ShipProperties::Instance().HasSupport()) Rigidbody2DExtensions::Pause(Bot::Instance()->RB());
    SoundsManager::Play(&SoundsManager::spaceshipStart);

    data.flying = true;
    Tween::Move(
        Owner(), Top::Instance()->Owner().Position(),
        {.seconds = kFlightTime, .ease = Ease::InOutExpo, .onComplete = BindTo(data, [this, &data] { Arrive(data); })});
}

void PlayerWinFlyComponent::Arrive(PlayerBodyData& data) const {
    data.flied = true;
    data.flying = false;
    data.firePS->Owner().SetActive(false);
    // Waits for the arrival, so a flight cut short by a rebuild does not reach this.
    BattleProperties::Coins().ForEach<Coin>(&Coin::Earn);
}

void PlayerWinMagnetComponent::OnEnable() {
    ListenWhileEnabled(GameSceneEventType::BATTLE_BEGIN_WIN, &PlayerWinMagnetComponent::PullCoins);
    ListenWhileEnabled(GameEventType::COINS_MAGNET, &PlayerWinMagnetComponent::PullCoins);
}

void PlayerWinMagnetComponent::PullCoins() {
    // Speed and distance are read at the time of the event, the same for each coin.
    BattleProperties::Coins().ForEach<Coin>([this](Coin& coin) { coin.Magnet(speed, distance); });
}

} // namespace Shardvane::PlayerComponents
