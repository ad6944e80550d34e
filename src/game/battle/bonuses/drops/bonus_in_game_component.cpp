/*
 * Runs a falling item from its first push to its end. OnStart dresses it from Data and starts
 * Live, the routine that times it out; meanwhile trigger contacts lead to Pickup at the ship, Die
 * at the floor or a bounce at a wall. Each ending goes through Dispose.
 */
#include "game/battle/bonuses/drops/bonus_in_game_component.h"

#include "engine/core/random.h"
#include "framework/components/rigidbody_2d_extensions.h"
#include "game/battle/ship/player.h"
#include "game/data/battle_properties.h"
#include "game/data/contacts.h"

namespace Shardvane::Bonuses {
namespace {

constexpr float kBlinkInterval = 0.3f;

} // namespace

BaseGameObjectCollection& BaseBonusInGameComponent::Storage() const { return BattleProperties::Bonuses(); }

void BonusInGameComponent::Pickup() {
    // Read before Dispose, so that nothing is asked of the item afterwards. Type() throws if Data
    // was never set.
    const TypeBonus type = Type();
    Dispose();
    Player::Instance()->ExecuteBonus(type);
}

void BonusInGameComponent::Die() {
    if (Data) {
        const Template& burst = Data->IsGood ? prefDestroyFloorPrtcl_GREEN : prefDestroyFloorPrtcl_RED;
        if (burst) Instantiate(burst, Owner().Position());
    }
    Dispose();
}

void BonusInGameComponent::Stop() {
    _running = false;
    if (rb) Rigidbody2DExtensions::Pause(*rb);
}

void BonusInGameComponent::Continue() {
    _running = true;
    if (rb) Rigidbody2DExtensions::UnPause(*rb);
}

void BonusInGameComponent::OnStart() {
    if (Data) {
        if (sr) {
            sr->sprite = Data->Sprite;
            sr->color = Data->Color;
        }
        if (tmpText) tmpText->text = std::string(NameOf(Data->Type));
    }
    if (rb) rb->AddForce({Random::Float(-20, 20), Random::Float(0, 100)});
    StartUntilDisposed(Live());
}

void BonusInGameComponent::OnTriggerEnter(Collider& other) {
    // Both tag and name must match, so another collider with the player's tag does not catch the
    // item.
    if (other.Tag() == Tags::PLAYER && other.Owner().name == "Player") {
        Pickup();
    } else if (other.Tag() == Tags::FLOOR) {
        Die();
    } else if (Tags::IsWall(other) && rb) {
        // Only the sideways part turns round: (3, -2) becomes (-3, -2), and the fall keeps its
        // speed.
        const Vec2 velocity = rb->Velocity();
        rb->SetVelocity({-velocity.x, velocity.y});
    }
}

Routine BonusInGameComponent::Live() {
    _running = true;
    constexpr float kSteady = Constants::BONUS_LIFE_TIME * 0.75f;
    co_await Seconds(kSteady);
    // The blinking lasts about as long as the steady phase. With 1 second, left goes 0.7, 0.4,
    // 0.1, -0.2: four toggles over 1.2 seconds.
    float left = kSteady;
    while (left > 0) {
        if (_running) {
            left -= kBlinkInterval;
            if (sr) sr->Enable(!sr->IsEnabled());
            co_await Seconds(kBlinkInterval);
        } else {
            co_await EndOfFrame();
        }
    }
    Dispose();
}

} // namespace Shardvane::Bonuses
