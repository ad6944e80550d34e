#include "game/crystals/drops/bonus_carriers.h"

#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/effects/field_effects.h"
#include "game/crystals/crystal.h"
#include "game/crystals/crystal_particles_data.h"
#include "game/crystals/decorations.h"
#include "game/crystals/galo_color.h"

namespace Shardvane::Scenes::GameScene::Crystals::Components {
namespace {

using Bonuses::BonusesManager;

/// A falling item of that bonus where the crystal was.
void Drop(const Object& crystal, TypeBonus type) {
    if (!BonusesManager::Instance()) return;
    BonusesManager::CreateInGame(type).Owner().SetPosition(crystal.Position());
}

} // namespace

void HasBonusComponent::OnEnable() {
    DeathWork::OnEnable();
    // Drawn once, when the crystal first comes onto the field, so that it can show what it carries all its life.
    if (_bonus || _drawn || !BonusesManager::Instance()) return;
    _drawn = true;
    BaseBonusInGameComponent* bonus = BonusesManager::Create();
    if (!bonus) return;
    bonus->Owner().SetActive(false);
    _bonus = *bonus;
    if (bonus->Type() == TypeBonus::HIT_TO_COINS) Owner().Require<BaseCrystal>().SetSprite(TypeCrystalColors::RICH);
}

void HasBonusComponent::OnDestroy() {
    // A crystal that leaves without dying, at the end of a level, takes its bonus with it.
    if (_bonus) _bonus->Owner().Destroy();
}

void HasBonusComponent::OnDeath() {
    if (!_bonus) return;
    Object& item = _bonus->Owner();
    _bonus = nullptr;
    item.local.rotation = 0;
    item.SetPosition(Owner().Position());
    item.SetActive(true);
}

void HasFreezingBonus::OnStart() { Glitter(&CrystalParticlesData::FrostPS, true); }

void HasFreezingBonus::OnDeath() {
    Glitter(&CrystalParticlesData::FrostPS, false);
    Drop(Owner(), TypeBonus::FREEZING);
}

void HasFreezingBonusOnDestroy::OnStart() { SetupGalo(GaloColor::BLUE); }

void HasFreezingBonusOnDestroy::OnDeath() {
    if (!BonusesManager::Instance()) return;
    BonusesManager::Activate<Bonuses::FreezingComponent>().Run();
}

void HasShieldBonus::OnEnable() {
    DeathWork::OnEnable();
    if (auto* bubble = Owner().GetInChildren<ShieldScaleComponent>()) bubble->SetScale(_size);
}

void HasShieldBonus::OnDeath() {
    Stop();
    if (auto* bubble = Owner().GetInChildren<ShieldScaleComponent>()) bubble->Hide();
    Drop(Owner(), TypeBonus::SHIELD);
}

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
