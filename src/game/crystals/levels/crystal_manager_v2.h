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
    static float MinSize();
    static float MinChildrenSize();
    static float MinSpawnerWaitingTime();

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
};

/// The second generator, which grows random trees. The game does not select it.
class CrystalManagerV2 final : public BaseCrystalManager, public Singleton<CrystalManagerV2> {
public:
    void Initialize() { StartLevel(); }

private:
    static void Generate();
    static BaseCrystal& Generate(float parentHp, int depth, int pieces, float parentSize);

    void OnCreate() override;
    void BuildLevel() override;
    Routine SpawnRoots() override;
};

} // namespace Shardvane::Scenes::GameScene::Crystals::V2
