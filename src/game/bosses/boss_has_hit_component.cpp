/*
 * Turns hits into lost hit points and, once, into a death. A shot that enters the trigger goes
 * through SetDamage, which writes the new value to the boss's blackboard, redraws the number and,
 * at zero, starts the death. No copy of the hit points is held here, so whatever else writes that
 * key changes them too.
 */
#include "game/bosses/boss_has_hit_component.h"

#include "engine/physics/rigid_body.h"
#include "framework/components/shaker.h"
#include "framework/utilities/format_number.h"
#include "game/bosses/base_boss_behaviour.h"
#include "game/crystals/hits/has_hit_component.h"
#include "game/data/battle_properties.h"
#include "game/data/constants.h"
#include "game/data/contacts.h"
#include "game/data/ship_properties.h"

#include <algorithm>

namespace Shardvane::Scenes::GameScene::Boss::Components {

void BossHasHitComponent::SetDamage(int x) {
    if (_isKilled || !BaseBoss) return;
    // Clamped, so a hit of 25 on 10 hit points leaves 0 and not -15.
    const int left = std::max(Hp() - x, 0);
    BaseBoss->Blackboard().Set(HP, left);
    ReDrawHP();
    if (left > 0) return;

    // Set ahead of the death and the event, so that a call that comes back here meanwhile stops at
    // the check above.
    _isKilled = true;
    BaseBoss->Die();
    EventManager::EmitEvent(Shaker::CAMERA_SHAKE_EVENT_NAME);
    BattleProperties::CountKill();
    ToggleSusceptibility(false);
}

void BossHasHitComponent::Die() { SetDamage(Hp()); }

void BossHasHitComponent::OnRammedShip() {
    if (BaseBoss) BaseBoss->OnRammedShip();
}

// Adds without an upper limit; a killed boss gains nothing back.
void BossHasHitComponent::AddHP(int x) {
    if (!BaseBoss || _isKilled) return;
    BaseBoss->Blackboard().Set(HP, Hp() + x);
    ReDrawHP();
}

void BossHasHitComponent::ToggleSusceptibility(bool susceptible) {
    if (_trigger) _trigger->Enable(susceptible);
    if (_hpText) _hpText->Owner().SetActive(susceptible);
}

void BossHasHitComponent::ReDrawHP() {
    if (_hpText) _hpText->text = FormatNumber::ToKMB(Hp());
}

int BossHasHitComponent::Hp() const { return BaseBoss ? BaseBoss->Blackboard().Get<int>(HP) : 0; }

void BossHasHitComponent::OnStart() {
    auto& boss = Owner().Require<Bosses::BaseBossBehaviour>();
    // Has to be set before ReDrawHP, which reads through it and would otherwise show 0.
    BaseBoss = boss;
    auto& trigger = Owner().Add<CircleCollider>(0.5f, true);
    _trigger = trigger;
    auto* body = Owner().Get<RigidBody>();
    if (!body) body = &Owner().Add<RigidBody>();
    body->SetType(BodyType::Kinematic);

    Object& text = Instantiate(Template::Require(prefText), Owner().Position(), &Owner());
    auto& label = text.Require<WorldText>();
    label.layer = SortingLayer::Gameplay;
    _hpText = label;
    boss.Blackboard().Set(TEXT_HP, _hpText);
    ReDrawHP();
}

void BossHasHitComponent::OnTriggerEnter(Collider& other) {
    if (other.Tag() != Tags::BULLET || _isKilled) return;
    Instantiate(Template::Require(HasHitComponent::prefHitSparks), other.Owner().Position());
    SetDamage(ShipProperties::Damage());
}

} // namespace Shardvane::Scenes::GameScene::Boss::Components
