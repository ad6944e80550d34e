#pragma once

#include "engine/physics/rigid_body.h"
#include "game/crystals/base_crystal_component.h"
#include "game/data/battle_properties.h"

namespace Shardvane {
class Cursor;
}

namespace Shardvane::Scenes::GameScene::Crystals {

namespace Components {

struct ISpawnable {
    /// Seconds until the next root may follow this one. Only the generator of random trees heeds it.
    float SpawnerWaitingTime = 0;
};

} // namespace Components

/// The main part of a crystal, through which it is built while it is still inactive. From its construction until it
/// dies or the level ends, it is in one of the battle's two collections of crystals.
class BaseCrystal : public OfKind<CrystalComponentType::CRYSTAL_MAIN>, public ISpawnable {
public:
    static constexpr float kDefaultSize = 1.4f;

    TypeCrystalColors GemColor() const { return _color; }
    BaseCrystal& SetSprite(TypeCrystalColors color);
    BaseCrystal& SetSize(Vec3 size);

    /// Hit points, an explosion and a coin. The hit points, rounded up and at least 1, count towards the level's.
    BaseCrystal& AddLifecycle(float hp);
    /// The same for a crystal that is only the pattern of others: the battle neither counts nor lists it.
    BaseCrystal& AddLifecycleAsPattern(int hp);
    /// The answers to the two tesla weapons, to a freeze and to the end of a tutorial step.
    BaseCrystal& AddBehaviours();
    /// The lifecycle, the behaviours and the chance of a bonus.
    BaseCrystal& AddDefaultComponents(float hp);

    BaseGameObjectCollection& Storage() const override { return BattleProperties::CrystalsChildren(); }
    /// It leaves the field at once, and takes no part in what is left of the frame.
    void Dispose() override;

protected:
    explicit BaseCrystal(CrystalsCollection& storage) { storage.Add(*this); }
    /// A copy is always the offspring of a crystal that breeds, and joins the children.
    BaseCrystal(const BaseCrystal& pattern);

    void OnEnable() override;
    void OnStart() override;
    /// Leaves the object active, for the other parts have their death work still to do.
    virtual void SelfDestroy() { BaseGameObject::Dispose(); }

private:
    void AddMortality(int hp);

    Vec3 _size{kDefaultSize};
    TypeCrystalColors _color = TypeCrystalColors::RED;
};

/// A crystal that falls and bounces.
class CrystalChild : public BaseCrystal {
public:
    CrystalChild() : CrystalChild(BattleProperties::CrystalsChildren()) {}

    Handle<RigidBody> Rb2D;

    void Stop() override;
    void Continue() override;

protected:
    explicit CrystalChild(CrystalsCollection& storage) : BaseCrystal(storage) {}

private:
    void OnCreate() override;
    void OnStart() override;
    void SelfDestroy() override;

    Handle<Cursor> _cursor;
};

/// The first crystal of a tree, which waits in the generator's queue for a spawner to bring it in.
class CrystalRoot final : public CrystalChild {
public:
    CrystalRoot() : CrystalChild(BattleProperties::CrystalsPrimary()) {}

    BaseGameObjectCollection& Storage() const override { return BattleProperties::CrystalsPrimary(); }
};

/// A crystal without a body: a satellite.
class CrystalBase final : public BaseCrystal {
public:
    CrystalBase() : BaseCrystal(BattleProperties::CrystalsChildren()) {}
};

} // namespace Shardvane::Scenes::GameScene::Crystals
