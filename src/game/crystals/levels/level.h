#pragma once

#include "game/game.h"

namespace Shardvane::Scenes::GameScene::Crystals {

/// How many crystals a level was built with.
struct LevelCounts {
    int roots = 0;
    int crystals = 0;
};

} // namespace Shardvane::Scenes::GameScene::Crystals

namespace Shardvane::Scenes::GameScene::Crystals::V1 {

/// The size of a level that is built from recipes, and the strength of its crystals.
class Level {
public:
    static int& TotalRootCrystalsGenerated() { return RunState<Counts>().roots; }
    /// Roots and children, without those that are bred later.
    static int& TotalCrystalsGenerated() { return RunState<Counts>().crystals; }

    // The bounds of a tree's base hit points, drawn anew at each call.
    static int MinCrystalHP();
    static int MaxCrystalHP();

    /// The level's number to that power, times a share drawn between the two, rounded up.
    static int DrawStrength(float leastShare, float mostShare, double power = 1.7);

private:
    struct Counts : LevelCounts {};
};

} // namespace Shardvane::Scenes::GameScene::Crystals::V1
