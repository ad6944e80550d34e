/*
 * Turns a recipe into live objects. One draw fixes the base hit points and the interval, and a
 * recursive build applies both to the root and to every crystal nested in it.
 */
#include "game/crystals/levels/crystal_recipe.h"

#include "engine/core/random.h"
#include "game/crystals/crystal.h"
#include "game/crystals/levels/crystal_manager.h"
#include "game/crystals/levels/level.h"

namespace Shardvane::Scenes::GameScene::Crystals {
namespace {

/// Builds the crystal and then, depth first, those inside it, so that every one is complete before the next begins.
BaseCrystal& Build(const CrystalRecipe& recipe, const TreeDraw& draw, bool isRoot) {
    Object& object =
        recipe.smallTemplate ? BaseCrystalManager::CreateSmallCrystal() : BaseCrystalManager::CreateBigCrystal();
    // The two branches give different types, so one is cast to the base that they share.
    BaseCrystal& crystal = isRoot ? static_cast<BaseCrystal&>(object.Add<CrystalRoot>()) : object.Add<CrystalChild>();
    crystal.SetSprite(recipe.color);
    if (recipe.size != BaseCrystal::kDefaultSize) crystal.SetSize(Vec3(recipe.size));
    const float hp = static_cast<float>(draw.hp) * recipe.hp;
    crystal.AddDefaultComponents(recipe.roundsDown ? std::floor(hp) : hp);
    // Comes after the colour and the default parts, so it can replace them, as the coin crystals
    // do with their colour.
    if (recipe.extra) recipe.extra(crystal, draw);
    if (recipe.children.empty()) return crystal;

    Components::IComponentable::Children children;
    for (const CrystalRecipe& child : recipe.children) children.emplace_back(Build(child, draw, false));
    crystal.Add(std::move(children));
    return crystal;
}

} // namespace

Object& CrystalRecipe::operator()() const {
    // Two statements fix the order of these draws; as arguments of one call they could be
    // evaluated either way round.
    const int least = V1::Level::MinCrystalHP();
    const int most = V1::Level::MaxCrystalHP();
    const TreeDraw draw{.hp = Random::Int(least, most), .interval = Random::Float(0.5f, 2.0f)};
    return Build(*this, draw, true).Owner();
}

} // namespace Shardvane::Scenes::GameScene::Crystals
