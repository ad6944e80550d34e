#pragma once

#include "engine/core/resources.h"
#include "game/data/vocabulary.h"

#include <array>

namespace Shardvane::Scenes::GameScene::Crystals::Components {

/// Throws coins out of whatever has died.
class CoinsFactory {
public:
    /// Each kind has its chance in turn, until one is taken.
    static constexpr std::array<std::pair<TypeCoin, float>, 1> Percentages{{{TypeCoin::COIN, 1.0f}}};

    /// Returns the template of the coin that was thrown; an empty one when none was.
    static Template CreateRandom(const Object& owner);
    static Template Create(const Object& owner, TypeCoin type);
};

} // namespace Shardvane::Scenes::GameScene::Crystals::Components
