#pragma once

#include "game/crystals/drops/death_work.h"

namespace Shardvane::Bonuses {
class BaseBonusInGameComponent;
}

namespace Shardvane::Scenes::GameScene::Crystals::Components {
using Bonuses::BaseBonusInGameComponent;
}

namespace Shardvane::Scenes::GameScene::Crystals::Components {

/// Carries whatever the level's drop rule gives it when it comes onto the field.
class HasBonusComponent final : public OfKind<CrystalComponentType::HAS_BONUS, DeathWork> {
private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnDeath() override;

    Handle<BaseBonusInGameComponent> _bonus; // hidden until the death
    bool _drawn = false;
};

/// Drops a freezing bonus, and glitters with frost meanwhile.
class HasFreezingBonus final : public OfKind<CrystalComponentType::HAS_FREEZING_BONUS, DeathWork> {
private:
    void OnStart() override;
    void OnDeath() override;
};

/// Freezes the field when it dies.
class HasFreezingBonusOnDestroy final : public OfKind<CrystalComponentType::FREEZING, DeathWork> {
private:
    void OnStart() override;
    void OnDeath() override;
};

/// Wears a bubble, and drops a shield bonus. The magnet crystals are the same.
class HasShieldBonus final : public OfKind<CrystalComponentType::HAS_SHIELD_BONUS, DeathWork> {
public:
    explicit HasShieldBonus(Vec3 size) : _size(size) {}

    void Stop() override { Glitter(&CrystalParticlesData::ShieldPS, false); }
    void Continue() override { Glitter(&CrystalParticlesData::ShieldPS, true); }

private:
    void OnEnable() override;
    void OnStart() override { Continue(); }
    void OnDeath() override;

    Vec3 _size;
};

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
