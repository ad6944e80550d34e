#pragma once

#include "game/crystals/crystal_particles_data.h"
#include "game/data/base_game_object.h"

#include <map>
#include <vector>

namespace Shardvane::Scenes::GameScene::Crystals {

/// What a component is to its crystal, which has at most one of each kind.
enum class CrystalComponentType {
    CRYSTAL_MAIN,
    HAS_HIT,
    HAS_COIN,
    EXPLODE_DEAD,
    HAS_BONUS,
    CREATE_CHILDREN,
    HAS_REGEN,
    EXPLOSIVE,
    GENERATOR_CRYSTALS,
    CAN_TELEPORT,
    EXTRA_MOVE,
    HAS_MANY_COINS,
    FREEZING,
    LOOSING_SIZE,
    CANNIBAL,
    HAS_FREEZING_BONUS,
    SATTELITE,
    ROTATION,
    BOSS_HAS_HIT,
    BOSS_STONE,
    BOSS_CRYSTAL,
    TESLA_O_BEHAVIOUR,
    TESLA_G_BEHAVIOUR,
    FREEZING_BEHAVIOUR,
    SLOW_MOTION_BEHAVIOUR,
    HAS_SHIELD_BONUS,
    NONE,
};

class BaseCrystalComponent;

namespace Components {

/// A crystal as its builder sees it.
class IComponentable {
public:
    using Registry = std::map<CrystalComponentType, Handle<BaseCrystalComponent>>;
    using Children = std::vector<Handle<BaseCrystalComponent>>;

    virtual CrystalComponentType NameComponent() const = 0;
    /// Those that were added to this one, which is not among them.
    virtual const Registry& Components() const = 0;
    /// Gives it the crystals that it releases when it dies.
    virtual IComponentable& Add(Children children) = 0;

protected:
    ~IComponentable() = default;
};

} // namespace Components

/// A part of a crystal, a stone or a boss. One part is the main one, and the others are added through it.
class BaseCrystalComponent : public BaseGameObject, public IComponentable {
public:
    static constexpr bool kCopyable = true;

    const Registry& Components() const override { return _components; }
    bool Has(CrystalComponentType kind) const { return _components.contains(kind); }

    BaseCrystalComponent& Add(Children children) override;

    /// Gives the object a new `T` and returns this component, so that calls chain. A second of a kind is an invalid
    /// argument.
    template <std::derived_from<BaseCrystalComponent> T, class... Arguments>
    BaseCrystalComponent& Add(Arguments&&... arguments) {
        return Enter(Owner().Add<T>(std::forward<Arguments>(arguments)...));
    }

    /// Puts up the halo of that `GaloColor` name, if there is one.
    virtual void SetupGalo(std::string_view nameGalo);

protected:
    using Effect = Handle<ParticleSystem> CrystalParticlesData::*;

    /// A part that is born while the battle is stopped has missed the `Stop` that the others had.
    static bool IsBattleStopped();

    /// Called once it has been added: before `OnCreate` on an inactive object, and after it on an active one.
    virtual void Initialize() {}

    /// The main part of whatever bounces also begins to watch that it stays between the walls.
    void OnEnable() override;
    void OnDisable() override;

    /// The first on the object or below it; null when there is none.
    CrystalParticlesData* ParticlesData();
    /// Plays or stops one of its effects, if it is there.
    void Glitter(Effect effect, bool playing);

private:
    BaseCrystalComponent& Enter(BaseCrystalComponent& added);
    bool IsMain() const;
    Routine KeepInField(float borderLeftX, float borderRightX);

    Handle<CrystalParticlesData> _particlesData;
    RoutineHandle _offFieldCheck;
    Registry _components;
};

/// The base of a part whose class alone decides its kind.
template <CrystalComponentType Kind, class Base = BaseCrystalComponent>
class OfKind : public Base {
public:
    using Base::Base;

    CrystalComponentType NameComponent() const final { return Kind; }
};

} // namespace Shardvane::Scenes::GameScene::Crystals
