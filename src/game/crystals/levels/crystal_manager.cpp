/*
 * Builds a level's crystal trees in one go and then runs a routine that brings in their roots
 * while the battle lasts. `StartLevel` drives this: it calls the subclass's `BuildLevel`, sets the
 * hit point count and progress, and starts `Generate`, which waits and passes on to `SpawnRoots`.
 * Stopping and continuing the battle only switch `_running`, which the spawning loop reads each
 * frame; the end of the level stops the routine itself.
 */
#include "game/crystals/levels/crystal_manager.h"

#include "engine/core/random.h"
#include "framework/ui/game_scene_event_type.h"
#include "game/battle/flow/progress_component.h"
#include "game/crystals/galo_color.h"
#include "game/crystals/levels/level.h"
#include "game/crystals/motion/spawners.h"
#include "game/data/battle_properties.h"

namespace Shardvane::Scenes::GameScene::Crystals {
namespace {

/// From here on a root may be of the kind that the level is named for.
constexpr int kFirstOwnKindLevel = 2;
constexpr int kFirstCannibalLevel = 4;
// Raising this lets higher levels reach further into `byLevel`, which must grow with it: at 8,
// level 7 would read entry 6.
constexpr int kFirstRandomLevel = 6;
constexpr int kFewRoots = 3;
constexpr int kManyRoots = 5;
/// The roots that the fourth level on adds: from one up to, but without, this.
constexpr int kExtraRootsBound = 3;

} // namespace

void BaseCrystalManager::StartLevel() {
    BuildLevel();
    // Has to follow the build, so that the count and the progress start from the new level's
    // total.
    BattleProperties::LeftHP() = BattleProperties::TotalHP();
    if (const auto progress = ProgressComponent::Instance()) progress->Initialize(BattleProperties::TotalHP());
    // Ends the routine of an earlier start, so that two never spawn side by side.
    _generator.Stop();
    _generator = StartRoutine(Generate());
}

void BaseCrystalManager::OnCreate() {
    _running = true;
    GaloColor::InitGalo();
}

namespace {

int CountActive(const BaseGameObjectCollection& crystals) {
    return static_cast<int>(
        std::ranges::count_if(crystals, [](const auto& crystal) { return crystal && crystal->IsActive(); }));
}

} // namespace

int BaseCrystalManager::ActiveRoots() { return CountActive(BattleProperties::CrystalsPrimary()); }

// Asked every frame, so it counts in place rather than gathering the crystals.
int BaseCrystalManager::ActiveCrystals() { return ActiveRoots() + CountActive(BattleProperties::CrystalsChildren()); }

void BaseCrystalManager::OnEnable() {
    ListenWhileEnabled(GameSceneEventType::BATTLE_STOP, &BaseCrystalManager::OnStop);
    ListenWhileEnabled(GameSceneEventType::BATTLE_CONTINUE, &BaseCrystalManager::OnContinue);
    ListenWhileEnabled(GameSceneEventType::BATTLE_END_LEVEL, &BaseCrystalManager::OnEnd);
}

Routine BaseCrystalManager::Generate() {
    // A level may start with the flag still down, from a stop or from a generator that ran out of
    // roots.
    _running = true;
    co_await Seconds(Constants::WAITING_SPAWN_CRYSTALS_TIME);
    co_await SpawnRoots();
}

void RecipeCrystalManager::BuildLevel() {
    const int level = WithProperties::Common().Level;
    const Catalogue kinds = Kinds();
    int roots = kFewRoots;
    if (level >= kFirstRandomLevel) {
        // The upper bound is excluded, so this gives 6 or 7 roots.
        roots = kManyRoots + Random::Int(1, kExtraRootsBound);
        PrimaryCrystal = kinds.primary;
        for (int root = 0; root < roots; ++root) (*Random::Pick(kinds.random).Create)();
    } else if (level >= kFirstOwnKindLevel) {
        if (level >= kFirstCannibalLevel) roots += Random::Int(1, kExtraRootsBound);
        // Levels 2 to 5 read entries 1 to 4, and `at` throws if the table is shorter.
        PrimaryCrystal = kinds.byLevel.at(static_cast<std::size_t>((level - 1) % kFirstRandomLevel));
        const DataTypeCrystal& other = level >= kFirstCannibalLevel ? kinds.cannibal : kinds.primary;
        for (int root = 0; root < roots; ++root) {
            (*(Random::Float() < percentOtherCrystals ? PrimaryCrystal : other).Create)();
        }
    } else {
        PrimaryCrystal = kinds.firstLevel;
        for (int root = 0; root < roots; ++root) (*PrimaryCrystal.Create)();
    }
    V1::Level::TotalRootCrystalsGenerated() = roots;
    V1::Level::TotalCrystalsGenerated() = static_cast<int>(BattleProperties::AllCrystals().Count());
}

Routine RecipeCrystalManager::SpawnRoots() {
    float timer = PrimaryCrystal.TimerGenerated;
    while (true) {
        co_await EndOfFrame();
        // Skips the countdown as well, so the timer stands still while the battle is stopped.
        if (!_running) continue;
        const int active = ActiveCrystals();
        // An empty field gets a root at once, whatever the timer says. Otherwise the timer must
        // have run out and there must be room: with a maximum of 4, a root comes at 3 active
        // crystals but not at 4. While the field is full the timer runs on below zero, so the root
        // comes as soon as there is room.
        if (active == 0 || (active < PrimaryCrystal.MaxCrystalInBattle && timer <= 0)) {
            timer = PrimaryCrystal.TimerGenerated;
            const Routine before = BeforeSpawn();
            co_await before;
            Spawn();
        }
        timer -= Time::Delta();
    }
}

void RecipeCrystalManager::Spawn() {
    if (Object* root = BattleProperties::CrystalsPrimary().Next()) return SpawnerManager::Spawn(*root);
    // The routine does not end here; its loop idles for as long as the flag is down.
    _running = false;
    Log::Info("generator has no crystals");
}

} // namespace Shardvane::Scenes::GameScene::Crystals
