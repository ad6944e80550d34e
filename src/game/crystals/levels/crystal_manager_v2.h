#pragma once

#include "game/crystals/crystal.h"
#include "game/crystals/levels/crystal_manager.h"
#include "game/crystals/levels/level.h"

namespace Shardvane::Scenes::GameScene::Crystals::V2 {

/// The size of a level of random trees, and the ranges that they are drawn from.
class Level {
public:
    static constexpr int MaxRootCrystals = 6;

    static int& TotalRootCrystalsGenerated() { return RunState<Counts>().roots; }
    static int& TotalCrystalsGenerated() { return RunState<Counts>().crystals; }

    static int MinHp() { return V1::Level::DrawStrength(0.3f, 0.6f); }
    static int MaxHp() { return V1::Level::DrawStrength(0.6f, 0.9f); }
    /// The least size of a root, and of a child, which is at most its parent's.
    static float MinSize();
    static float MinChildrenSize();
    static float MinSpawnerWaitingTime();

    // What a random part is given.
    static int CannibalDamage();
    static int GeneratorHp() { return V1::Level::DrawStrength(0.5f, 1.0f, 1.3); }
    static int Coins();

private:
    struct Counts : LevelCounts {};
};

/// The special parts that a random crystal may get.
class CrystalComponents {
public:
    enum class LevelNameType { LEVEL_NEXT = -1, LEVEL_1 = 1, LEVEL_2, LEVEL_3, LEVEL_4 };

    /// How often a kind that the crystal has already is drawn again.
    static constexpr int MAX_RECURSE_LEVEL = 10;

    static constexpr float HAS_FREEZING_BONUS_PERCENTAGE = 0.3f;
    static constexpr float HAS_MANY_COINS_COMPONENT_PERCENTAGE = 0.6f;
    static constexpr float CANNIBAL_PERCENTAGE = 0.3f;
    static constexpr float LOOSING_SIZE_PERCENTAGE = 0.3f;
    static constexpr float EXTRA_MOVE_PERCENTAGE = 0.5f;
    static constexpr float CAN_TELEPORT_PERCENTAGE = 0.6f;
    static constexpr float GENERATOR_CRYSTALS_PERCENTAGE = 0.6f;
    static constexpr float EXPLOSIVE_PERCENTAGE = 0.7f;
    static constexpr float HAS_REGEN_PERCENTAGE = 0.5f;

    static const std::map<LevelNameType, std::vector<CrystalComponentType>> Types;

    /// Draws one of the present level's kinds, which the crystal then gets with that kind's chance.
    static void GetRandom(BaseCrystal& crystal);

    /// The level's row of `Types`.
    static LevelNameType LevelName();
};

/// The second generator, which grows random trees. The game does not select it.
class CrystalManagerV2 final : public BaseCrystalManager, public Singleton<CrystalManagerV2> {
public:
    /// Seconds of the longest wait of a root.
    static constexpr float MaxSpawnerWaitingTime = 7;
    static constexpr float MaxSize = 1.6f;

    void Initialize() { StartLevel(); }

private:
    /// A root, with a tree below it.
    static void Generate();
    /// A child, with `depth` levels of children below it, into which it splits by the number of `pieces`.
    static BaseCrystal& Generate(int parentHp, int depth, int pieces, float parentSize);
    /// What every crystal of a random tree has.
    static void Complete(BaseCrystal& crystal, float size, int hp);

    void OnCreate() override;
    void BuildLevel() override;
    Routine SpawnRoots() override;
};

} // namespace Shardvane::Scenes::GameScene::Crystals::V2
