/*
 * Holds the recipes for the generator's trees of crystals and the functions that give a crystal
 * its special part. A table ties kinds to recipes. When a recipe is built, colour, size and hit
 * points are set first, and then the crystal's `extra` function is called with the one draw that
 * the whole tree shares. Such a function therefore sees the tree's base hit points, not the
 * crystal's own. The colour flag of the coin crystals is the only state here that changes from one
 * tree to the next.
 */
#include "game/crystals/levels/crystal_manager_v3.h"

#include "engine/core/random.h"
#include "framework/data/with_properties.h"
#include "game/crystals/behaviours/breeders.h"
#include "game/crystals/behaviours/movement_behaviours.h"
#include "game/crystals/crystal.h"
#include "game/crystals/drops/bonus_carriers.h"
#include "game/crystals/drops/death_work.h"
#include "game/crystals/hits/hit_point_components.h"

namespace Shardvane::Scenes::GameScene::Crystals::V3 {
namespace {

using enum TypeCrystalColors;

/// The coin crystals take the template's colour and blue by turns, from one level to the next.
struct CoinsColour {
    bool blue = false;
};

// A tenth of the tree's base hit points with the fraction dropped, but at least 1: a base of 25
// gives 2, and a base of 9 gives 1 where the division alone would give 0.
void Cannibal(BaseCrystal& crystal, const TreeDraw& draw) {
    constexpr int kShare = 10;
    crystal.Add<CannibalComponent>(draw.hp < kShare ? 1 : draw.hp / kShare);
}

void LosingSize(BaseCrystal& crystal, const TreeDraw& /*draw*/) { crystal.Add<LoosingSizeComponent>(); }

void Regen(BaseCrystal& crystal, int share, const TreeDraw& draw) {
    // The cast keeps the fraction, so that it can be rounded up and any positive base heals at
    // least 1: 25 over a share of 10 gives 3, not 2. A larger share heals less.
    const int heal = static_cast<int>(std::ceil(static_cast<double>(draw.hp) / share));
    crystal.Add<HasRegenComponent>(Random::Float(4, 7), heal);
}

// A recipe holds a plain function pointer, which cannot carry the share along, so each share has a
// function of its own.
void RegenRoot(BaseCrystal& crystal, const TreeDraw& draw) { Regen(crystal, 10, draw); }
// The heal follows the tree's base, not the child's own points: with a base of 30, a child at half
// strength has 15 and heals 2.
void RegenChild(BaseCrystal& crystal, const TreeDraw& draw) { Regen(crystal, 15, draw); }

void Explosive(BaseCrystal& crystal, const TreeDraw& /*draw*/) { crystal.Add<ExplosiveComponent>(); }

void ManyCoins(BaseCrystal& crystal, const TreeDraw& /*draw*/) {
    bool& blue = RunState<CoinsColour>().blue;
    // The recipe's colour is already set at this point, so blue replaces it. The flag flips at
    // each call: starting from a fresh state, the first crystal stays red, the second is blue and
    // the third is red again.
    if (blue) crystal.SetSprite(BLUE);
    blue = !blue;
    crystal.Add<HasManyCoinsComponent>(Random::Int(2, 6));
}

void Teleport(BaseCrystal& crystal, const TreeDraw& /*draw*/) { crystal.Add<CanTeleportComponent>(); }

/// The middle crystal of the extra-move tree throws out crystals of one hit point.
void ExtraMoveGenerator(BaseCrystal& crystal, const TreeDraw& draw) {
    crystal.Add<GeneratorCrystalsComponent>(draw.interval, 1);
}

void ExtraMove(BaseCrystal& crystal, const TreeDraw& /*draw*/) { crystal.Add<ExtraMoveComponent>(); }

void FreezesOnDeath(BaseCrystal& crystal, const TreeDraw& /*draw*/) { crystal.Add<HasFreezingBonusOnDestroy>(); }

/// Its offspring have from half the level's number of hit points up to all of it.
void Generator(BaseCrystal& crystal, const TreeDraw& draw) {
    const int level = WithProperties::Common().Level;
    const int half = (level + 1) / 2; // rounded up
    const auto least = static_cast<float>(half);
    // The cast drops the fraction: at level 5 the draw runs from 3 to 5, and 4.7 gives 4.
    crystal.Add<GeneratorCrystalsComponent>(
        draw.interval, static_cast<int>(Random::Float(least, std::max(least, static_cast<float>(level)))));
}

/// The three crystals of a satellite tree share one pace.
void Sattelite(BaseCrystal& crystal, const TreeDraw& draw) { crystal.Add<SatteliteCrystalsComponent>(draw.interval); }

void FreezingBonus(BaseCrystal& crystal, const TreeDraw& /*draw*/) { crystal.Add<HasFreezingBonus>(); }

void ShieldBonus(BaseCrystal& crystal, const TreeDraw& /*draw*/) { crystal.Add<HasShieldBonus>(Vec3(0.8f)); }

} // namespace

// Each `hp` is a factor of the tree's base, not of the parent's points. With a base of 20 the root
// has 20, each green crystal 10 and each blue one 5.
const CrystalRecipe CrystalManagerV3::ConfigCrystal_Old{
    .children = {{.color = GREEN,
                  .size = 1.2f,
                  .hp = 0.5f,
                  .children = {{.color = BLUE, .size = 1, .hp = 0.25f}, {.color = BLUE, .size = 1, .hp = 0.25f}}},
                 {.color = GREEN,
                  .size = 1.2f,
                  .hp = 0.5f,
                  .children = {{.color = BLUE, .size = 1, .hp = 0.25f}, {.color = BLUE, .size = 1, .hp = 0.25f}}}}};

// Like the tree above, but the second green crystal has nothing inside, which makes five crystals
// instead of seven.
const CrystalRecipe CrystalManagerV3::ConfigCrystal_FirstLevel{
    .children = {{.color = GREEN,
                  .size = 1.2f,
                  .hp = 0.5f,
                  .children = {{.color = BLUE, .size = 1, .hp = 0.25f}, {.color = BLUE, .size = 1, .hp = 0.25f}}},
                 {.color = GREEN, .size = 1.2f, .hp = 0.5f}}};

// The root has twice the base and no special part. The cannibal is the child, with the base
// itself, so it comes into play only once the root has broken.
const CrystalRecipe CrystalManagerV3::ConfigCrystal_Cannibal{
    .color = GREEN, .size = 1.5f, .hp = 2, .children = {{.size = 1.2f, .extra = Cannibal}}};

// A chain, one crystal inside the other, each with the full base of hit points. The first and the
// last lose size; the middle one does not.
const CrystalRecipe CrystalManagerV3::ConfigCrystal_LosingSize{
    .color = BLUE,
    .size = 1.5f,
    .extra = LosingSize,
    .children = {{.color = BLUE, .size = 1.3f, .children = {{.color = BLUE, .size = 1.1f, .extra = LosingSize}}}}};

// The extra move sits in the innermost crystal, so two others have to break first, the second of
// which breeds.
const CrystalRecipe CrystalManagerV3::ConfigCrystal_ExtraMove{
    .color = BLUE,
    .size = 1.2f,
    .hp = 0.5f,
    .children = {{.color = RED,
                  .size = 1.1f,
                  .hp = 0.5f,
                  .extra = ExtraMoveGenerator,
                  .children = {{.color = BLUE, .size = 0.8f, .hp = 0.25f, .extra = ExtraMove}}}}};

const CrystalRecipe CrystalManagerV3::ConfigCrystal_Green_Regen{
    .color = GREEN,
    .size = 1.2f,
    .extra = RegenRoot,
    .children = {{.color = GREEN, .size = 1, .hp = 0.5f, .extra = RegenChild},
                 {.color = GREEN, .size = 1, .hp = 0.5f, .extra = RegenChild}}};

const CrystalRecipe CrystalManagerV3::ConfigCrystal_Red_Explosive{
    .extra = Explosive,
    .children = {{.color = GREEN, .size = 0.7f, .hp = 0.5f, .extra = RegenChild},
                 {.color = GREEN, .size = 0.7f, .hp = 0.5f, .extra = RegenChild}}};

const CrystalRecipe CrystalManagerV3::ConfigCrystal_Green_Teleport{.color = GREEN, .hp = 1.5f, .extra = Teleport};

const CrystalRecipe CrystalManagerV3::ConfigCrystal_OnlyFreezing{.color = BLUE, .size = 1.1f, .extra = FreezesOnDeath};

const CrystalRecipe CrystalManagerV3::ConfigCrystal_Generator{.color = RED, .size = 1.1f, .extra = Generator};

const CrystalRecipe CrystalManagerV3::ConfigCrystal_Coins{.size = 1.1f, .extra = ManyCoins};

// With a base of 10, a child's third is 3.33, which `roundsDown` turns into 3. Rounding down keeps
// the two children together at no more than two thirds of the base.
const CrystalRecipe CrystalManagerV3::ConfigCrystal_Sattelite{
    .color = BLUE,
    .size = 1.1f,
    .extra = Sattelite,
    .children = {
        {.color = BLUE, .size = 0.6f, .hp = 1.0f / 3, .roundsDown = true, .smallTemplate = true, .extra = Sattelite},
        {.color = BLUE, .size = 0.6f, .hp = 1.0f / 3, .roundsDown = true, .extra = Sattelite}}};

const CrystalRecipe CrystalManagerV3::ConfigCrystal_HasFreezingBonus{
    .color = BLUE, .size = 1.1f, .extra = FreezingBonus};

const CrystalRecipe CrystalManagerV3::ConfigCrystal_HasShieldBonus{.size = 0.8f, .extra = ShieldBonus};

const CrystalRecipe CrystalManagerV3::ConfigCrystal_HasMagnet{.size = 0.8f, .extra = ShieldBonus};

const std::map<CrystalManagerV3::TypeCrystal, RecipeCrystalManager::DataTypeCrystal>& CrystalManagerV3::CrystalTypes() {
    // Built at the first call and kept from then on. The rows hold the addresses of the recipes,
    // not copies, so a recipe must outlive the table, as a static member does. NONE has a null
    // recipe and cannot be built. Each kind in `RandomTypes` and `PrimaryCrystalLevels` has a row,
    // and a kind added to either needs one too.
    static const std::map<TypeCrystal, DataTypeCrystal> types{
        {NONE, {0, 0, nullptr}},
        {PRIMARY, {3, 6, &ConfigCrystal_Old}},
        {FIRST_LEVEL, {2, 6, &ConfigCrystal_FirstLevel}},
        {HAS_FREEZING_BONUS, {3, 5, &ConfigCrystal_HasFreezingBonus}},
        {TELEPORT, {3, 3, &ConfigCrystal_Green_Teleport}},
        {EXPLOSIVE, {4, 3, &ConfigCrystal_Red_Explosive}},
        {REGEN, {3, 7, &ConfigCrystal_Green_Regen}},
        {EXTRA_MOVE, {3, 5, &ConfigCrystal_ExtraMove}},
        {LOOSING_SIZE, {2, 6, &ConfigCrystal_LosingSize}},
        {CANNIBAL, {3, 6, &ConfigCrystal_Cannibal}},
        {ONLY_FREEZING, {3, 6, &ConfigCrystal_OnlyFreezing}},
        {GENERATOR, {3, 6, &ConfigCrystal_Generator}},
        {SATTELITE, {3, 6, &ConfigCrystal_Sattelite}},
        {HAS_MANY_COINS, {4, 6, &ConfigCrystal_Coins}},
        {HAS_SHIELD_BONUS, {3, 5, &ConfigCrystal_HasShieldBonus}},
        {MAGNET, {3, 5, &ConfigCrystal_HasMagnet}},
    };
    return types;
}

// Registers before the base class starts, so that whatever runs from there can already find the
// instance. The base's part runs whether or not this object became it.
void CrystalManagerV3::OnCreate() {
    BecomeInstanceIfFirst();
    RecipeCrystalManager::OnCreate();
}

// Waits for one step and ends. The `co_await` is also what makes this a coroutine.
Routine CrystalManagerV3::BeforeSpawn() { co_await NextStep(); }

} // namespace Shardvane::Scenes::GameScene::Crystals::V3
