/*
 * Names the kinds of crystal tree, lists which of them may be drawn and ties them to their
 * recipes. The lists hold kinds, `CrystalTypes` leads from a kind to its row, and the row points
 * to the recipe that builds the tree. The overrides are private because they are meant to be
 * reached through the base class, as virtual methods.
 */
#pragma once

#include "game/crystals/levels/crystal_manager.h"

#include <array>
#include <map>

namespace Shardvane::Scenes::GameScene::Crystals::V3 {

/// The generator that the game uses.
class CrystalManagerV3 final : public RecipeCrystalManager, public Singleton<CrystalManagerV3> {
public:
    // A new kind needs a name here, a recipe and a row in `CrystalTypes`; to be drawn from one of
    // the lists, it needs an entry there as well.
    enum class TypeCrystal {
        NONE = -1,
        PRIMARY,
        FREEZING,
        HAS_FREEZING_BONUS,
        ONLY_FREEZING,
        TELEPORT,
        EXPLOSIVE,
        REGEN,
        EXTRA_MOVE,
        LOOSING_SIZE,
        CANNIBAL,
        GENERATOR,
        SATTELITE,
        HAS_MANY_COINS,
        MAGNET,
        // In neither of the lists below, so a draw from them cannot yield it.
        FIRST_LEVEL,
        HAS_SHIELD_BONUS,
    };
    using enum TypeCrystal;

    // A function rather than a static member, so the table exists whenever it is first asked for.
    static const std::map<TypeCrystal, DataTypeCrystal>& CrystalTypes();
    /// From level 6 on, each root is one of these.
    static constexpr std::array RandomTypes{PRIMARY,        HAS_FREEZING_BONUS, TELEPORT, EXPLOSIVE, REGEN,
                                            EXTRA_MOVE,     LOOSING_SIZE,       CANNIBAL, GENERATOR, SATTELITE,
                                            HAS_MANY_COINS, HAS_SHIELD_BONUS,   MAGNET};
    /// The kinds that the early levels introduce, from level 1 on.
    static constexpr std::array PrimaryCrystalLevels{HAS_FREEZING_BONUS, TELEPORT,        EXPLOSIVE, REGEN,
                                                     EXTRA_MOVE,         PRIMARY,         GENERATOR, SATTELITE,
                                                     HAS_MANY_COINS,     HAS_SHIELD_BONUS};

    static const CrystalRecipe ConfigCrystal_Old, ConfigCrystal_FirstLevel, ConfigCrystal_Cannibal,
        ConfigCrystal_LosingSize, ConfigCrystal_ExtraMove, ConfigCrystal_Green_Regen, ConfigCrystal_Red_Explosive,
        ConfigCrystal_Green_Teleport, ConfigCrystal_OnlyFreezing, ConfigCrystal_Generator, ConfigCrystal_Coins,
        ConfigCrystal_Sattelite, ConfigCrystal_HasFreezingBonus, ConfigCrystal_HasShieldBonus, ConfigCrystal_HasMagnet;

private:
    void OnCreate() override;
    Catalogue Kinds() const override { return CatalogueOf<CrystalManagerV3>(); }
    Routine BeforeSpawn() override;
};

} // namespace Shardvane::Scenes::GameScene::Crystals::V3
