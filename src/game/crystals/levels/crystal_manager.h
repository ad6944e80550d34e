#pragma once

#include "engine/core/resources.h"
#include "framework/common/listening_component.h"
#include "game/crystals/levels/crystal_recipe.h"

#include <vector>

namespace Shardvane::Scenes::GameScene::Crystals {

/// The generator of crystal levels, as the battle sees it.
class ICrystalManager {
public:
    /// Builds the present level and starts to bring its crystals in.
    virtual void Initialize() = 0;
    /// A bare, inactive crystal object for a generator crystal to breed from.
    virtual Object& CreateSmall() = 0;
    /// The same without a body, for satellites.
    virtual Object& CreateBase() = 0;

protected:
    ~ICrystalManager() = default;
};

/// What all generators do: build every tree of a level at once, then hand the roots to the spawners one by one for as
/// long as the battle runs.
class BaseCrystalManager : public ListeningComponent {
public:
    static constexpr std::string_view prefCrystal = "Prefabs/Crystal/Crystal";
    static constexpr std::string_view prefCrystalSmall = "Prefabs/Crystal/CrystalSmall";
    static constexpr std::string_view prefCrystalBase = "Prefabs/Crystal/CrystalBase";

    static Object& CreateBigCrystal() { return InstantiateInactive(Template::Require(prefCrystal)); }
    static Object& CreateSmallCrystal() { return InstantiateInactive(Template::Require(prefCrystalSmall)); }

protected:
    void StartLevel();
    virtual void BuildLevel() = 0;
    virtual Routine SpawnRoots() = 0;

    void OnCreate() override;

    static int ActiveRoots();
    static int ActiveCrystals();

    bool _running = true;

private:
    void OnEnable() override;
    void OnStop() { _running = false; }
    void OnContinue() { _running = true; }
    void OnEnd() { _generator.Stop(); }
    Routine Generate();

    RoutineHandle _generator;
};

/// A generator whose trees come from recipes.
class RecipeCrystalManager : public BaseCrystalManager, public ICrystalManager {
public:
    /// A kind of tree, and the pace of a level that is named for it.
    struct DataTypeCrystal {
        /// No root comes on the timer while this many crystals are on the field.
        int MaxCrystalInBattle = 0;
        /// The least seconds between two roots that come on the timer.
        float TimerGenerated = 0;
        const CrystalRecipe* Create = nullptr;
    };

    /// The chance that a root of the levels from 2 to 5 is of the kind that the level introduces.
    float percentOtherCrystals = 0.3f;
    /// The kind that sets the present level's pace.
    DataTypeCrystal PrimaryCrystal;

    void Initialize() override { StartLevel(); }
    Object& CreateSmall() override { return CreateSmallCrystal(); }
    Object& CreateBase() override { return InstantiateInactive(Template::Require(prefCrystalBase)); }

protected:
    /// The kinds that the rules of the levels choose from.
    struct Catalogue {
        DataTypeCrystal firstLevel, primary, cannibal;
        std::vector<DataTypeCrystal> byLevel, random;
    };

    /// From the tables of a generator's class.
    template <class Manager>
    static Catalogue CatalogueOf() {
        using Type = typename Manager::TypeCrystal;
        const auto& types = Manager::CrystalTypes();
        Catalogue kinds{types.at(Type::FIRST_LEVEL), types.at(Type::PRIMARY), types.at(Type::CANNIBAL), {}, {}};
        for (const Type type : Manager::PrimaryCrystalLevels) kinds.byLevel.push_back(types.at(type));
        for (const Type type : Manager::RandomTypes) kinds.random.push_back(types.at(type));
        return kinds;
    }

    virtual Catalogue Kinds() const = 0;
    /// What passes between a root's falling due and its appearing.
    virtual Routine BeforeSpawn() { return {}; }

private:
    void BuildLevel() override;
    Routine SpawnRoots() override;
    void Spawn();
};

} // namespace Shardvane::Scenes::GameScene::Crystals
