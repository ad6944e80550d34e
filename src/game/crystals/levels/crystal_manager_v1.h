#pragma once

#include "game/crystals/levels/crystal_manager.h"

#include <array>
#include <map>

namespace Shardvane::Scenes::GameScene::Crystals::V1 {

/// The first generator, with fewer kinds of tree. The game does not select it.
class CrystalManagerV1 final : public RecipeCrystalManager, public Singleton<CrystalManagerV1> {
public:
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
        FIRST_LEVEL,
    };
    using enum TypeCrystal;

    static const std::map<TypeCrystal, DataTypeCrystal>& CrystalTypes();
    static constexpr std::array RandomTypes{PRIMARY, HAS_FREEZING_BONUS, TELEPORT,     EXPLOSIVE,
                                            REGEN,   EXTRA_MOVE,         LOOSING_SIZE, CANNIBAL};
    static constexpr std::array PrimaryCrystalLevels{HAS_FREEZING_BONUS, TELEPORT, EXPLOSIVE, REGEN,
                                                     EXTRA_MOVE,         PRIMARY};

    /// The two recipes that are not those of the generator in use. The extra-move tree is the same but for its
    /// middle crystal, which is green and breeds at a steady pace; the explosive tree is a single, stronger crystal.
    static const CrystalRecipe& ConfigCrystal_ExtraMove();
    static const CrystalRecipe& ConfigCrystal_Red_Explosive();

private:
    void OnCreate() override;
    Catalogue Kinds() const override { return CatalogueOf<CrystalManagerV1>(); }
};

} // namespace Shardvane::Scenes::GameScene::Crystals::V1
