#include "game/crystals/levels/crystal_manager_v1.h"

#include "game/crystals/behaviours/breeders.h"
#include "game/crystals/crystal.h"
#include "game/crystals/drops/death_work.h"
#include "game/crystals/levels/crystal_manager_v3.h"

namespace Shardvane::Scenes::GameScene::Crystals::V1 {
namespace {

using V3::CrystalManagerV3;

/// Seconds between the offspring of the extra-move tree's middle crystal.
constexpr float kSteadyBreeding = 2;
/// Times the tree's base hit points of the single explosive crystal.
constexpr float kExplosiveHp = 1.5f;

void SteadyGenerator(BaseCrystal& crystal, const TreeDraw& /*draw*/) {
    crystal.Add<Components::GeneratorCrystalsComponent>(kSteadyBreeding, 1);
}

void Explosive(BaseCrystal& crystal, const TreeDraw& /*draw*/) { crystal.Add<Components::ExplosiveComponent>(); }

} // namespace

const CrystalRecipe& CrystalManagerV1::ConfigCrystal_ExtraMove() {
    static const CrystalRecipe recipe = [] {
        CrystalRecipe tree = CrystalManagerV3::ConfigCrystal_ExtraMove;
        CrystalRecipe& middle = tree.children.front();
        middle.color = TypeCrystalColors::GREEN;
        middle.extra = SteadyGenerator;
        return tree;
    }();
    return recipe;
}

const CrystalRecipe& CrystalManagerV1::ConfigCrystal_Red_Explosive() {
    static const CrystalRecipe recipe{.hp = kExplosiveHp, .extra = Explosive};
    return recipe;
}

// The kinds that both generators know have the same pace and, but for two, the same recipes.
const std::map<CrystalManagerV1::TypeCrystal, RecipeCrystalManager::DataTypeCrystal>& CrystalManagerV1::CrystalTypes() {
    static const std::map<TypeCrystal, DataTypeCrystal> types = [] {
        std::map<TypeCrystal, DataTypeCrystal> own;
        for (const auto& [kind, data] : CrystalManagerV3::CrystalTypes()) {
            if (const auto same = ValueNamed<TypeCrystal>(NameOf(kind))) own.emplace(*same, data);
        }
        own.at(EXTRA_MOVE).Create = &ConfigCrystal_ExtraMove();
        own.at(EXPLOSIVE).Create = &ConfigCrystal_Red_Explosive();
        return own;
    }();
    return types;
}

void CrystalManagerV1::OnCreate() {
    BecomeInstanceIfFirst();
    RecipeCrystalManager::OnCreate();
}

} // namespace Shardvane::Scenes::GameScene::Crystals::V1
