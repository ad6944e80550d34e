/*
 * Builds levels from random draws instead of recipes. `BuildLevel` makes the roots, and for each
 * one the two `Generate` functions grow a tree whose crystals all pass through `Complete` for
 * their colour, size, hit points, waiting time and at most one random part. The bounds of the
 * draws come from `Level` and depend on the selected level. `SpawnRoots` then brings the roots in
 * one at a time, each after its own waiting time or sooner if the field is empty.
 */
#include "game/crystals/levels/crystal_manager_v2.h"

#include "engine/core/random.h"
#include "framework/data/with_properties.h"
#include "game/crystals/behaviours/breeders.h"
#include "game/crystals/behaviours/movement_behaviours.h"
#include "game/crystals/drops/bonus_carriers.h"
#include "game/crystals/drops/death_work.h"
#include "game/crystals/hits/hit_point_components.h"
#include "game/crystals/motion/spawners.h"

namespace Shardvane::Scenes::GameScene::Crystals::V2 {
namespace {

using enum CrystalComponentType;

constexpr int kFewestRoots = 3;
/// A root's tree is one child deep at least, with two children for each further level.
constexpr int kDeepest = 2;
constexpr int kMostPieces = 3;
/// Of the parent's hit points, the most that a child has.
constexpr float kChildShare = 0.8f;
/// A root comes on its time while fewer roots than this are on the field, or at most this many crystals.
constexpr int kFewRoots = 3;
constexpr int kFewCrystals = 5;

// The limits and part lists below follow `LevelSelected`, whereas the recipe generator goes by
// `Level`.
int Selected() { return WithProperties::Common().LevelSelected; }

/// One kind that a random crystal may get: how likely, and how it is added.
struct Part {
    CrystalComponentType kind;
    // Drawn against only after the kind has been picked, so a part is rarer than this figure: one
    // of two kinds with a chance of 0.5 comes up about once in four.
    float chance;
    void (*add)(BaseCrystal&);
};

// Each kind named in `CrystalComponents::Types` needs an entry here, because `GetRandom` uses what
// it finds without testing for a miss.
const std::array kParts{
    Part{HAS_FREEZING_BONUS, CrystalComponents::HAS_FREEZING_BONUS_PERCENTAGE,
         [](BaseCrystal& crystal) { crystal.Add<Components::HasFreezingBonus>(); }},
    Part{HAS_MANY_COINS, CrystalComponents::HAS_MANY_COINS_COMPONENT_PERCENTAGE,
         [](BaseCrystal& crystal) { crystal.Add<Components::HasManyCoinsComponent>(Level::Coins()); }},
    Part{CANNIBAL, CrystalComponents::CANNIBAL_PERCENTAGE,
         [](BaseCrystal& crystal) { crystal.Add<Components::CannibalComponent>(Level::CannibalDamage()); }},
    Part{LOOSING_SIZE, CrystalComponents::LOOSING_SIZE_PERCENTAGE,
         [](BaseCrystal& crystal) { crystal.Add<Components::LoosingSizeComponent>(); }},
    Part{EXTRA_MOVE, CrystalComponents::EXTRA_MOVE_PERCENTAGE,
         [](BaseCrystal& crystal) { crystal.Add<Components::ExtraMoveComponent>(); }},
    Part{CAN_TELEPORT, CrystalComponents::CAN_TELEPORT_PERCENTAGE,
         [](BaseCrystal& crystal) { crystal.Add<Components::CanTeleportComponent>(); }},
    Part{GENERATOR_CRYSTALS, CrystalComponents::GENERATOR_CRYSTALS_PERCENTAGE,
         [](BaseCrystal& crystal) {
             // Both figures are drawn when the part is added, so a crystal keeps its own pace for
             // life.
             crystal.Add<Components::GeneratorCrystalsComponent>(Random::Float(1, 4), Level::GeneratorHp());
         }},
    Part{EXPLOSIVE, CrystalComponents::EXPLOSIVE_PERCENTAGE,
         [](BaseCrystal& crystal) { crystal.Add<Components::ExplosiveComponent>(); }},
    Part{HAS_REGEN, CrystalComponents::HAS_REGEN_PERCENTAGE,
         [](BaseCrystal& crystal) {
             crystal.Add<Components::HasRegenComponent>(Random::Float(2, 6), Random::Int(1, 5));
         }},
};

TypeCrystalColors DrawColor() { return Random::Pick(kValuesOf<TypeCrystalColors>); }

} // namespace

float Level::MinSize() { return Selected() < 4 ? 1.0f : 0.8f; }

float Level::MinChildrenSize() { return Selected() <= 2 ? 0.9f : 0.7f; }

float Level::MinSpawnerWaitingTime() { return Selected() < 5 ? 4.0f : 3.0f; }

int Level::CannibalDamage() {
    // Rounded up, so at level 3 a draw of 1.5 gives 4.5 and thus 5.
    return static_cast<int>(std::ceil(Random::Float(1, 5) * static_cast<float>(Selected())));
}

// The upper bound is excluded: 1 or 2 below level 4, and 1 to 4 from there on.
int Level::Coins() { return Random::Int(1, Selected() < 4 ? 3 : 5); }

const std::map<CrystalComponents::LevelNameType, std::vector<CrystalComponentType>> CrystalComponents::Types{
    {LevelNameType::LEVEL_1, {HAS_MANY_COINS, LOOSING_SIZE}},
    {LevelNameType::LEVEL_2, {HAS_MANY_COINS, LOOSING_SIZE}},
    {LevelNameType::LEVEL_3, {HAS_MANY_COINS, LOOSING_SIZE, GENERATOR_CRYSTALS}},
    {LevelNameType::LEVEL_4, {HAS_MANY_COINS, LOOSING_SIZE, GENERATOR_CRYSTALS, CAN_TELEPORT}},
    {LevelNameType::LEVEL_NEXT,
     {EXPLOSIVE, GENERATOR_CRYSTALS, CAN_TELEPORT, EXTRA_MOVE, HAS_MANY_COINS, LOOSING_SIZE, CANNIBAL,
      HAS_FREEZING_BONUS}},
};

CrystalComponents::LevelNameType CrystalComponents::LevelName() {
    const int level = Selected();
    // The cast needs `LEVEL_1` to `LEVEL_4` to have the numbers of their levels. Level 3 gives
    // `LEVEL_3`, while 0 or 9 falls to `LEVEL_NEXT`.
    return level >= 1 && level <= static_cast<int>(LevelNameType::LEVEL_4) ? static_cast<LevelNameType>(level)
                                                                           : LevelNameType::LEVEL_NEXT;
}

void CrystalComponents::GetRandom(BaseCrystal& crystal) {
    const std::vector<CrystalComponentType>& kinds = Types.at(LevelName());
    CrystalComponentType kind = Random::Pick(kinds);
    // The number of new draws is limited, since a crystal that already has all the listed kinds
    // would otherwise keep this going for ever.
    for (int again = 0; crystal.Has(kind) && again < MAX_RECURSE_LEVEL; ++again) kind = Random::Pick(kinds);
    if (crystal.Has(kind)) return;
    const Part& part = *std::ranges::find(kParts, kind, &Part::kind);
    // A failed chance leaves the crystal without a random part; no other kind is tried.
    if (Random::Float() < part.chance) part.add(crystal);
}

void CrystalManagerV2::Generate() {
    const float size = Random::Float(Level::MinSize(), MaxSize);
    // Draws 0 or 1, so half of the roots are small ones.
    Object& object = Random::Int(0, 2) == 0 ? CreateSmallCrystal() : CreateBigCrystal();
    const int hp = Random::Int(Level::MinHp(), Level::MaxHp());
    BaseCrystal& root = object.Add<CrystalRoot>();
    Complete(root, size, hp);
    const int depth = Random::Int(1, kDeepest + 1);
    const int pieces = Random::Int(2, kMostPieces + 1);
    // The root has a single direct child, and the branching starts below it. A depth of 1 makes 1
    // + 1 + 2 = 4 crystals, a depth of 2 makes 8.
    root.Add(Components::IComponentable::Children{Generate(hp, depth, pieces, size)});
}

BaseCrystal& CrystalManagerV2::Generate(int parentHp, int depth, int pieces, float parentSize) {
    // A child is never larger than its parent, and the inner minimum keeps the range in order if
    // the parent is below the level's bound.
    const float size = Random::Float(std::min(Level::MinChildrenSize(), parentSize), parentSize);
    const auto most = kChildShare * static_cast<float>(parentHp);
    // With a least value of 4, a parent of 10 gives a draw from 4 to 8. A parent of 3 allows only
    // 2.4, which becomes 2, and a parent of 1 would give 0 but for the outer maximum.
    const int hp =
        std::max(1, static_cast<int>(Random::Float(std::min(static_cast<float>(Level::MinHp()), most), most)));
    BaseCrystal& child = CreateSmallCrystal().Add<CrystalChild>();
    Complete(child, size, hp);
    if (depth <= 0) return child;
    Components::IComponentable::Children children;
    // k + 1 of them, k from 1 up to, but without, the pieces less one: with three pieces at most, always two.
    const int more = Random::Int(1, pieces - 1);
    for (int piece = 0; piece <= more; ++piece) children.emplace_back(Generate(hp, depth - 1, pieces, size));
    child.Add(std::move(children));
    return child;
}

void CrystalManagerV2::Complete(BaseCrystal& crystal, float size, int hp) {
    crystal.SetSprite(DrawColor());
    crystal.SetSize(Vec3(size));
    crystal.AddDefaultComponents(static_cast<float>(hp));
    crystal.SpawnerWaitingTime = Random::Float(Level::MinSpawnerWaitingTime(), MaxSpawnerWaitingTime);
    // Comes after the default parts, so that the check for a kind already present sees them too.
    CrystalComponents::GetRandom(crystal);
}

void CrystalManagerV2::OnCreate() {
    BecomeInstanceIfFirst();
    BaseCrystalManager::OnCreate();
}

void CrystalManagerV2::BuildLevel() {
    // With upper bounds excluded the inner draw is 3, so the count runs from 3 to one less than
    // `MaxRootCrystals`.
    const int roots = Random::Int(Random::Int(kFewestRoots, kFewestRoots + 1), Level::MaxRootCrystals);
    for (int root = 0; root < roots; ++root) Generate();
    Level::TotalRootCrystalsGenerated() = roots;
    Level::TotalCrystalsGenerated() = static_cast<int>(BattleProperties::AllCrystals().Count());
}

Routine CrystalManagerV2::SpawnRoots() {
    float waited = 0;
    while (Object* next = BattleProperties::CrystalsPrimary().Next()) {
        // A handle, because the root may be destroyed during the frames spent waiting; the loop
        // then drops it and takes the next.
        const Handle<BaseCrystal> root = next->Require<BaseCrystal>();
        // Each root waits for its own time, unless the field is empty, or nearly so.
        while (true) {
            co_await EndOfFrame();
            if (!root) break;
            if (!_running) continue;
            const int active = ActiveCrystals();
            const bool due = waited >= root->SpawnerWaitingTime;
            // With 3 roots and 6 crystals on the field a root that is due still waits; it comes
            // once there are 2 roots or 5 crystals.
            if (active == 0 || (due && (ActiveRoots() < kFewRoots || active <= kFewCrystals))) break;
            // Not reached while the battle is stopped, so a pause does not use up the waiting
            // time.
            waited += Time::Delta();
        }
        if (root) SpawnerManager::Spawn(root->Owner());
        waited = 0;
    }
    Log::Info("[CrystalsManager.generator] _running: {}", _running);
}

} // namespace Shardvane::Scenes::GameScene::Crystals::V2
