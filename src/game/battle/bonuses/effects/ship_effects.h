#pragma once

#include "engine/physics/point_effector.h"
#include "game/battle/bonuses/base_bonus_component.h"

#include <array>

namespace Shardvane::Scenes::GameScene {
class Bot;
namespace Guns {
class BaseGun;
}
} // namespace Shardvane::Scenes::GameScene

/// The bonuses that work on the ship, its gun and its company.
namespace Shardvane::Bonuses {

/// A field about the ship that its effector fills while the bonus runs: coins drawn in, or crystals driven off.
template <TypeBonus Bonus>
class FieldAroundShip final : public EffectOf<Bonus> {
public:
    Handle<PointEffector> effector;
    Handle<ParticleSystem> particles;

    void Continue() override;

private:
    void OnBegin() override;
    void OnEnd() override;
};

/// Drives the crystals away from the ship.
using AMagnetComponent = FieldAroundShip<TypeBonus::A_MAGNET>;
/// Draws the coins to the ship.
using MagnetComponent = FieldAroundShip<TypeBonus::MAGNET>;

/// Crystals cannot hurt the ship while it runs.
class ShieldComponent final : public EffectOf<TypeBonus::SHIELD> {
public:
    Handle<Object> shieldImage;

    void Continue() override;

private:
    void OnBegin() override;
    void OnEnd() override;
};

/// Keeps the shield's bubble fitted round the ship: at `BIG_SCALE` times the size it is drawn at while both the shield
/// and the big ship run, otherwise at that size.
class ShieldImageComponent final : public ListeningComponent {
public:
    static constexpr float BIG_SCALE = 1.4f;

    /// The holders of the bubble's pictures, whose scale the rule sets; the pictures below them keep their own.
    Handle<Object> _transform1;
    Handle<Object> _transform2;

private:
    void OnEnable() override;
    void Apply();
    void Shrink() { SetScale(1); }
    void SetScale(float scale) const;
};

/// Works on the gun that it is run with: the ship passes its own.
class GunBonusComponent : public BaseBonusComponent {
public:
    using BaseBonusComponent::Run;
    /// Refused: there is no gun to work on.
    void Run() override;
    void Run(Guns::BaseGun& gun);

protected:
    Handle<Guns::BaseGun> _gun;

private:
    /// What its kind asks of the gun, and what undoes that, while the gun exists.
    void OnBegin() override;
    void OnEnd() override;
};

/// Two more lines of fire.
class BulletSprayComponent final : public EffectOf<TypeBonus::BULLET_SPRAY, GunBonusComponent> {};

/// Twice the rate of fire.
class FastSpeedRateComponent final : public EffectOf<TypeBonus::FAST_SPEED_RATE, GunBonusComponent> {};

/// Half the rate of fire.
class SlowSpeedRateComponent final : public EffectOf<TypeBonus::SLOW_SPEED_RATE, GunBonusComponent> {};

/// The ship steers at half its speed.
class SlowSpeedComponent final : public EffectOf<TypeBonus::SLOW_SPEED> {
public:
    Handle<ParticleSystem> slowSpeedPrtcls;

    void Continue() override;

private:
    void OnBegin() override;
    void OnEnd() override;
};

/// The ship grows, and so does what can hit it.
class BigModelsComponent final : public EffectOf<TypeBonus::BIG_MODELS> {
public:
    static constexpr float DEFAULT_INCREASE = 1.4f;

    Handle<Object> _transform;

private:
    void OnBegin() override;
    void OnEnd() override;

    Vec3 _scale{0.7f};
};

/// Brings the scene's support ship with a plain gun, for whoever has chosen none.
class SupportComponent final : public EffectOf<TypeBonus::SUPPORT> {
public:
    void Stop() override;
    void Continue() override;

private:
    void OnBegin() override;
    void OnEnd() override;
    Routine OpenFire();
};

/// Two more support ships, each with a gun of chance.
class DoubleSupportComponent final : public EffectOf<TypeBonus::DOUBLE_SUPPORT> {
public:
    static constexpr std::array RandomGuns{TypeGun::RAIL,    TypeGun::TESLA,   TypeGun::BULLET, TypeGun::ROCKET,
                                           TypeGun::TESLA_G, TypeGun::TESLA_O, TypeGun::MORTIRA};

    void Continue() override;

private:
    void OnBegin() override;
    void OnEnd() override;
    Routine OpenFire();

    std::array<Handle<Scenes::GameScene::Bot>, 2> _bots;
};

} // namespace Shardvane::Bonuses
