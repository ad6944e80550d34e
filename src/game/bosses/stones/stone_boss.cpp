/*
 * Turns hits on a thrown stone into lost hit points and, once, into its death. A bullet that
 * enters the trigger leaves sparks and hands its damage to SetDamage, which either lowers the
 * number on the label or explodes the stone and disposes of it. SetHpScaleVelocity sets up a new
 * stone, which has one hit point until then; TestGeneratorStone makes and sets up stones in a
 * timed loop.
 */
#include "game/bosses/stones/stone_boss.h"

#include "engine/input/input.h"
#include "framework/components/shaker.h"
#include "framework/utilities/format_number.h"
#include "game/battle/field/particles_manager.h"
#include "game/battle/projectiles/base_bullet.h"
#include "game/battle/sound/sounds_manager.h"
#include "game/crystals/behaviours/tesla_behaviours.h"
#include "game/crystals/hits/has_hit_component.h"
#include "game/crystals/motion/crystal_velocity_changer.h"
#include "game/data/battle_properties.h"
#include "game/data/contacts.h"
#include "game/data/game_event_type.h"

namespace Shardvane::Scenes::GameScene::Boss {

BaseGameObjectCollection& StoneBoss::Storage() const { return BattleProperties::CrystalsChildren(); }

void StoneBoss::Stop() {
    if (auto* changer = Owner().Get<CrystalVelocityChanger>()) changer->Suspend(Suspension::Pause);
}

void StoneBoss::Continue() {
    if (auto* changer = Owner().Get<CrystalVelocityChanger>()) changer->Lift(Suspension::Pause);
}

void StoneBoss::SetDamage(int damage) {
    if (_isDead) return;
    // Damage equal to what is left already kills: of 5 hit points, 3 leaves 2, while 5 goes on to
    // the death below. Die passes _hp itself and so takes that path.
    if (damage < _hp) {
        if (animator) animator->Play(BOOM_SCALE);
        _hp -= damage;
        Redraw();
        return;
    }
    // Set before the effects, so that a second bullet or another Die neither explodes nor counts
    // the kill again.
    _isDead = true;
    constexpr std::array kExplosions{TypeCrystalExplode::RED, TypeCrystalExplode::GREEN, TypeCrystalExplode::BLUE};
    if (const auto particles = ParticlesManager::Instance()) {
        // Generations 0, 1 and 2 explode red, green and blue; the clamp keeps a higher one blue
        // and a negative one red, where at would throw.
        Instantiate(particles->Explodes[kExplosions.at(std::clamp(_generation, 0, 2))], Owner().Position());
    }
    EventManager::EmitEvent(Shaker::CAMERA_SHAKE_EVENT_NAME);
    BattleProperties::CountKill();
    if (SoundsManager::Instance()) SoundsManager::Play(&SoundsManager::crystalExplotion);
    Owner().SetActive(false);
    Dispose();
}

void StoneBoss::SetHpScaleVelocity(int hp, float scale, Vec2 velocity, int gen) {
    _hp = hp == 0 ? 1 : hp;
    Owner().SetScale(scale);
    if (auto* changer = Owner().Get<CrystalVelocityChanger>()) {
        changer->SetVelocity(TypeVelocityChanger::TELEPORT, velocity);
    } else if (rb) {
        rb->SetVelocity(velocity);
    }
    _generation = gen;
    Redraw();
}

void StoneBoss::OnEnable() {
    BaseCrystalComponent::OnEnable();
    ListenWhileEnabled(GameEventType::SET_ONE_HIT_ALL_STONE, &StoneBoss::OnOneHit);
}

// The tesla guns slow and burn stones as they do crystals.
void StoneBoss::OnCreate() {
    Add<TeslaOBehaviourComponent>();
    Add<TeslaGBehaviourComponent>();
}

void StoneBoss::OnStart() {
    Redraw();
    if (IsBattleStopped()) Stop();
}

void StoneBoss::OnTriggerEnter(Collider& other) {
    // SetDamage ignores a dead stone too, but the check here also spares it the sparks.
    if (other.Tag() != Tags::BULLET || _isDead) return;
    const auto* bullet = other.Owner().Get<BaseBullet>();
    if (!bullet) return;
    Instantiate(Template::Require(HasHitComponent::prefHitSparks), other.Owner().Position());
    SetDamage(bullet->Damage);
}

void StoneBoss::OnOneHit() {
    // Kills nothing by itself: the next shot of at least 1 damage does.
    _hp = 1;
    Redraw();
}

void StoneBoss::Redraw() {
    if (textMesh) textMesh->text = FormatNumber::ToKMB(_hp);
}

void TestGeneratorStone::OnFrame() {
    if (Input::WasReleased(Key::S)) isGenerated = !isGenerated;
}

Routine TestGeneratorStone::Generate() {
    co_await Seconds(1);
    EventManager::EmitEvent(GameEventType::START_BATTLE);
    while (isGenerated) {
        Object& stone = Instantiate(prefStone, Owner().Position());
        stone.Require<StoneBoss>().SetHpScaleVelocity(HP, 1, Vec2(0), 2);
        co_await Seconds(timerGenerator);
    }
}

} // namespace Shardvane::Scenes::GameScene::Boss
