#pragma once

#include "game/data/vocabulary.h"

#include <vector>

namespace Shardvane::Scenes::GameScene::Crystals {

class BaseCrystal;

/// What is drawn once for a whole tree.
struct TreeDraw {
    /// The base hit points.
    int hp;
    /// Seconds between the spawns of a crystal that breeds.
    float interval;
};

/// One crystal, and those that it breaks into.
struct CrystalRecipe {
    TypeCrystalColors color = TypeCrystalColors::RED;
    float size = 1.4f;
    /// Times the tree's base hit points; rounded up, unless `roundsDown`.
    float hp = 1;
    bool roundsDown = false;
    bool smallTemplate = false;
    /// Adds what makes it special.
    void (*extra)(BaseCrystal&, const TreeDraw&) = nullptr;
    std::vector<CrystalRecipe> children;

    /// Builds the whole tree, inactive, and returns its root, which has joined the spawn queue.
    Object& operator()() const;
};

} // namespace Shardvane::Scenes::GameScene::Crystals
