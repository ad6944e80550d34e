/*
 * Assembles a crystal from its parts through chained calls, and keeps the battle's lists and its
 * total of hit points in step with it. A size is put on the object when it is set and once more in
 * OnStart, which also draws the depth. Death arrives as the event that ID() names: SelfDestroy
 * listens for it here, as the parts with death work do for themselves. A falling crystal takes its
 * cursor down at that moment too.
 */
#include "game/crystals/crystal.h"

#include "engine/core/random.h"
#include "game/battle/field/cursor.h"
#include "game/crystals/behaviours/movement_behaviours.h"
#include "game/crystals/behaviours/tesla_behaviours.h"
#include "game/crystals/crystal_look.h"
#include "game/crystals/drops/bonus_carriers.h"
#include "game/crystals/drops/death_work.h"
#include "game/crystals/hits/has_hit_component.h"
#include "game/crystals/motion/crystal_velocity_changer.h"
#include "game/data/crystal_resources_data_manager.h"

namespace Shardvane::Scenes::GameScene::Crystals {

BaseCrystal& BaseCrystal::SetSprite(TypeCrystalColors color) {
    // A new crystal counts as RED, so asking it for RED changes nothing and the gem keeps the
    // sprite that it came with.
    if (color == _color) return *this;
    _color = color;
    if (CrystalLook* look = Owner().GetInChildren<CrystalLook>(); look && look->gem) {
        look->gem->sprite = CrystalResourcesDataManager::CrystalsData().GetSprite(color);
    }
    return *this;
}

BaseCrystal& BaseCrystal::SetSize(Vec3 size) {
    _size = size;
    Owner().local.scale = size;
    return *this;
}

BaseCrystal& BaseCrystal::AddLifecycle(float hp) {
    // Rounded up, so that a fraction is never lost: 2.1 becomes 3, and 0.4 becomes 1 instead of 0.
    AddMortality(static_cast<int>(std::ceil(hp)));
    return *this;
}

BaseCrystal& BaseCrystal::AddLifecycleAsPattern(int hp) {
    Add<HasHitComponent>(hp);
    Add<ExplodeDeadComponent>();
    Add<HasCoinComponent>();
    // Undoes the listing among the children that its construction made. A copy lists itself again,
    // through the copy constructor.
    BattleProperties::CrystalsChildren().Remove(*this);
    return *this;
}

BaseCrystal& BaseCrystal::AddBehaviours() {
    Add<TeslaOBehaviourComponent>();
    Add<TeslaGBehaviourComponent>();
    Add<FreezingBehaviourComponent>();
    Add<SlowMotionBehaviourComponent>();
    return *this;
}

BaseCrystal& BaseCrystal::AddDefaultComponents(float hp) {
    AddLifecycle(hp).AddBehaviours();
    // A freezing bonus has to be added before this call; added later, it would stand beside a
    // drawn bonus.
    if (!Has(CrystalComponentType::HAS_FREEZING_BONUS)) Add<HasBonusComponent>();
    return *this;
}

void BaseCrystal::AddMortality(int hp) {
    Add<HasHitComponent>(hp);
    // Read back from the part, not taken from `hp`, so that the total matches what the crystal
    // really starts with.
    BattleProperties::TotalHP() += Owner().Require<HasHitComponent>().StartHP();
    Add<ExplodeDeadComponent>();
    Add<HasCoinComponent>();
}

BaseCrystal::BaseCrystal(const BaseCrystal& pattern)
    : OfKind(pattern), ISpawnable(pattern), _size(pattern._size), _color(pattern._color) {
    BattleProperties::CrystalsChildren().Add(*this);
}

void BaseCrystal::Dispose() {
    Owner().SetActive(false);
    BaseGameObject::Dispose();
}

void BaseCrystal::OnEnable() {
    BaseCrystalComponent::OnEnable();
    ListenWhileEnabled(ID(), &BaseCrystal::SelfDestroy);
}

void BaseCrystal::OnStart() {
    // A depth in the world, so that a satellite is as likely to pass in front of its crystal as behind it.
    Vec3 position = Owner().Position();
    position.z = Cosmetic::Float();
    Owner().SetPosition(position);
    Owner().local.scale = _size;
}

void CrystalChild::Stop() {
    if (auto* changer = Owner().Get<CrystalVelocityChanger>()) changer->Suspend(Suspension::Pause);
}

void CrystalChild::Continue() {
    if (auto* changer = Owner().Get<CrystalVelocityChanger>()) changer->Lift(Suspension::Pause);
}

void CrystalChild::OnCreate() { Rb2D = Owner().Require<RigidBody>(); }

void CrystalChild::OnStart() {
    BaseCrystal::OnStart();
    Cursor& cursor = Cursor::Create();
    cursor.SetTarget(Owner());
    _cursor = cursor;
    // One that starts while the battle is stopped has to pause itself, or it would move among
    // crystals that stand still.
    if (IsBattleStopped()) Stop();
}

void CrystalChild::SelfDestroy() {
    if (_cursor) _cursor->Dispose();
    BaseCrystal::SelfDestroy();
}

} // namespace Shardvane::Scenes::GameScene::Crystals
