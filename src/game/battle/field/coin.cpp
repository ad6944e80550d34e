/*
 * Runs a coin from its leap to its end: touching the player pays its price and disposes of it,
 * while outliving its time makes it blink and vanish unpaid. Stop and Continue pause the body and
 * set the flag that holds back both the blinking and the pull towards the ship.
 */
#include "game/battle/field/coin.h"

#include "engine/core/random.h"
#include "framework/components/rigidbody_2d_extensions.h"
#include "framework/utilities/format_number.h"
#include "game/battle/field/coins_text_effect.h"
#include "game/battle/ship/player.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/data/battle_properties.h"
#include "game/data/contacts.h"
#include "game/data/ship_properties.h"

namespace Shardvane {
namespace {

/// One for all coins, so that a heap of them twinkles instead of blinking in step.
struct SharedBlink {
    bool dim = true;
};

} // namespace

std::uint64_t Coin::Price() const {
    // Held at zero before the cast, since a negative value would turn into an enormous unsigned
    // price.
    return static_cast<std::uint64_t>(std::max(ShipProperties::Instance().Coins.Value, 0)) *
           static_cast<std::uint64_t>(typeCoin);
}

void Coin::Earn() {
    // The flag is set as it is tested, so a second call pays nothing and plays no sound.
    if (std::exchange(_earned, true)) return;
    BattleProperties::Earn(Price());
    SoundsManager::Play(&SoundsManager::collect1Coin);
    Coins::CoinsTextEffect::Show(prefCoinTextEffect, FormatNumber::ToKMB(Price()), Owner().Position());
}

BaseGameObjectCollection& Coin::Storage() const { return BattleProperties::Coins(); }

void Coin::Stop() {
    _running = false;
    Rigidbody2DExtensions::Pause(*rb);
}

void Coin::Continue() {
    _running = true;
    Rigidbody2DExtensions::UnPause(*rb);
}

void Coin::OnCreate() { rb->SetMass(BattleProperties::COINS_MASS()); }

void Coin::OnStart() {
    StartUntilDisposed(Live());
    if (rb->Type() != BodyType::Static) rb->SetVelocity({Random::Float(-2, 1.5f), Random::Float(2, 3.5f)});
}

void Coin::OnCollisionEnter(Collider& other) {
    if (Tags::IsWallOrFloor(other)) {
        SoundsManager::Play(&SoundsManager::coinJump);
    } else if (other.Tag() == Tags::PLAYER) {
        Earn();
        Dispose();
    }
}

Routine Coin::Live() {
    constexpr int kBlinks = 10;
    constexpr float kBlinksInALifetime = 24;

    co_await Seconds(BattleProperties::COINS_LIFE_TIME());
    for (int blink = 0; blink < kBlinks; ++blink) {
        while (!_running) co_await EndOfFrame();
        bool& dim = RunState<SharedBlink>().dim;
        // Uses the old value and leaves the opposite for whichever coin blinks next.
        sr->color = std::exchange(dim, !dim) ? AHalfColor : AFullColor;
        // Ten blinks of a 24th each: a lifetime of 12 seconds gives half a second a blink, 17
        // seconds in all if never paused.
        co_await Seconds(BattleProperties::COINS_LIFE_TIME() / kBlinksInALifetime);
    }
    Instantiate(prefCoinDestrParticles, Owner().Position());
    Dispose();
}

Routine Coin::FollowShip(float speed, float distance) {
    const auto ship = [] { return Player::Instance()->Owner().Point(); };
    while (glm::distance(Owner().Point(), ship()) > distance) {
        // Covers a share of the remaining way each step: at speed 8 a distance of 8 shrinks to 6,
        // then 4.5. The clamp keeps a speed above 32 from overshooting.
        if (_running) Owner().SetPosition(Vec3(Lerp(Owner().Point(), ship(), Clamp01(speed / 32)), 0));
        co_await NextStep();
    }
}

} // namespace Shardvane
