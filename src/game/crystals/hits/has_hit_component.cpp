/*
 * Turns bullets, explosions and the one-hit event into calls of `SetDamage`, which either lowers
 * the hit points or ends the crystal. Both ways take the same amount from the level's `LeftHP`,
 * pay coins for it while the bonus runs, and ask for the progress to be redrawn. `OnStart` finds
 * the collider and look and makes the number, so the code that uses these copes with their
 * absence.
 */
#include "game/crystals/hits/has_hit_component.h"

#include "engine/graphics/camera.h"
#include "framework/components/shaker.h"
#include "framework/utilities/format_number.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/effects/field_effects.h"
#include "game/battle/field/coins_text_effect.h"
#include "game/battle/projectiles/base_bullet.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/data/battle_properties.h"
#include "game/data/contacts.h"
#include "game/data/game_event_type.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {

int HasHitComponent::WaitingHP() {
    int waiting = 0;
    BattleProperties::AllCrystals().ForEach([&waiting](const BaseGameObject& crystal) {
        if (crystal.IsActive() || crystal.Owner().IsDoomed()) return;
        if (const auto* hit = crystal.Owner().Get<HasHitComponent>(); hit && !hit->IsDead()) waiting += hit->HP();
    });
    return waiting;
}

void HasHitComponent::SetDamage(int damage) {
    // Listeners hear the raw figure, even a negative one or one for a dead crystal, so they must
    // clamp it themselves.
    OnDamage.Emit(damage);
    if (IsDead()) return;
    damage = std::max(damage, 0);
    // Damage equal to the hit points kills: of 5 points, 4 leaves 1, while 5 goes to `Perish`.
    if (damage < _hp) {
        Lose(damage);
        if (_look) _look->Flash();
        Redraw();
    } else {
        Perish();
    }
}

void HasHitComponent::SetHP(int hp) {
    _hp = hp;
    Redraw();
}

void HasHitComponent::ShelterUntilInside() {
    // `OnTriggerEnter` ignores bullets while the collider is no trigger. Explosions do not look at
    // this, so they still hurt a sheltered crystal.
    if (auto* collider = Owner().Get<CircleCollider>()) collider->SetTrigger(false);
    StartRoutine(PassTopEdge());
}

void HasHitComponent::EndShelter() {
    if (auto* collider = Owner().Get<CircleCollider>()) collider->SetTrigger(true);
}

void HasHitComponent::OnEnable() {
    ListenWhileEnabled(GameEventType::SET_ONE_HIT_ALL_STONE, &HasHitComponent::OnOneHit);
    ListenWhileEnabled(GameEventType::EXPLOSIVE_CRYSTAL, &HasHitComponent::OnExplosion);
}

void HasHitComponent::OnStart() {
    // Whatever it took before this, it keeps: the level has counted it already.
    if (auto* collider = Owner().Get<CircleCollider>()) _cc2D = *collider;
    if (auto* look = Owner().GetInChildren<CrystalLook>()) _look = *look;
    Object& text = Instantiate(Template::Require(prefTextHit), Owner().Position(), &Owner());
    _textHp = text.Require<WorldText>();
    Redraw();
}

void HasHitComponent::OnTriggerEnter(Collider& other) {
    if (other.Tag() != Tags::BULLET || !_cc2D || !_cc2D->IsTrigger()) return;
    const auto* bullet = other.Owner().Get<BaseBullet>();
    if (!bullet) return;
    if (!IsDead()) Instantiate(Template::Require(prefHitSparks), other.Owner().Position());
    SetDamage(bullet->Damage);
}

Routine HasHitComponent::PassTopEdge() {
    if (!Owner().Get<CircleCollider>()) co_return;
    const Handle<CircleCollider> collider = Owner().Require<CircleCollider>();
    // Watched rather than heard from the top edge, so that no way of coming down, however it is moved, stays sheltered.
    while (collider->Bounds().max.y >= Camera::kHalfHeight) co_await NextStep();
    EndShelter();
}

void HasHitComponent::OnExplosion(const DataExplosive& blast) {
    // The distance is to the crystal's centre and the edge is excluded: with a range of 2, a
    // centre exactly 2 away is spared.
    if (blast.rangeExplosive > glm::distance(blast.posExplosive, Owner().Position())) SetDamage(blast.damage);
}

void HasHitComponent::Lose(int hp) {
    _hp -= hp;
    BattleProperties::LeftHP() -= hp;
    PayForHit(hp);
}

void HasHitComponent::PayForHit(int hp) {
    if (hp <= 0 || !Bonuses::BonusesManager::IsActive<Bonuses::HitToCoinsComponent>()) return;
    // Widened before the multiplication, so that a large hit cannot overflow an `int` here.
    const auto coins = static_cast<std::uint64_t>(hp) * COINS_PER_HIT_POINT;
    Coins::CoinsTextEffect::Show(Template::Require(prefCoinHitToCoinsTextEffect), fmt::format("{}", coins),
                                 Owner().Position());
    BattleProperties::Earn(coins);
    BattleProperties::RichOutCoins() += static_cast<int>(coins);
}

void HasHitComponent::Perish() {
    // Only what was left is counted and paid, not the damage asked for: 3 points hit for 10 take 3
    // from the level and pay 30 coins.
    BattleProperties::LeftHP() -= _hp;
    PayForHit(_hp);
    // Raised before the events go out, so that damage which they bring back to this crystal stops
    // at `IsDead` instead of killing it twice.
    _eventDestroyWasStarted = true;
    EventManager::EmitEvent(Shaker::CAMERA_SHAKE_EVENT_NAME);
    BattleProperties::CountKill();
    if (SoundsManager::Instance()) SoundsManager::Play(&SoundsManager::crystalExplotion);
    EventManager::EmitEvent(ID());
    Redraw();
}

void HasHitComponent::Redraw() {
    // The level's count has changed even when there is no number to show yet.
    if (_textHp) _textHp->text = FormatNumber::ToKMB(static_cast<std::int64_t>(_hp));
    EventManager::EmitEvent(GameEventType::REDRAW_SLIDER_PROGRESS);
}

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
