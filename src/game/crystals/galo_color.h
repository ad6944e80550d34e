/*
 * Names the halo templates and keeps the loaded ones in a map, which has to be filled once before
 * lookups can succeed.
 */
#pragma once

#include "engine/core/resources.h"
#include "game/game.h"

#include <array>
#include <map>

namespace Shardvane::Scenes::GameScene::Crystals {

/// The halos by which special crystals are known.
class GaloColor {
public:
    static constexpr std::string_view kFolder = "Prefabs/Particles/Galo/";

    static constexpr std::string_view RED = "GaloRed";
    static constexpr std::string_view YELLOW = "GaloYellow";
    static constexpr std::string_view GREEN = "GaloGreen";
    static constexpr std::string_view PURPLE = "GaloPurple";
    static constexpr std::string_view BLUE = "GaloBlue";
    static constexpr std::string_view TURQUOISE = "GaloTurquoise";
    static constexpr std::string_view ORANGE = "GaloOrange";
    // Only names in this list are loaded, so a new halo constant must be added here too.
    static constexpr std::array listNameGalo{RED, YELLOW, GREEN, PURPLE, BLUE, TURQUOISE, ORANGE};

    static void InitGalo();
    /// Empty for a name that `InitGalo` has not entered.
    static Template Find(std::string_view nameGalo);

private:
    struct State {
        // The keys are views that own no text; the constants above outlive the map.
        std::map<std::string_view, Template> dict;
    };
};

} // namespace Shardvane::Scenes::GameScene::Crystals
