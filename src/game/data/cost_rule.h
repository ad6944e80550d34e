#pragma once

#include "game/data/saturating.h"

namespace Shardvane::Data {

/// A price after one more purchase. Single precision is part of the rule: saved prices were reached with it.
constexpr std::uint64_t NextCost(std::uint64_t cost, float coefficient) {
    return Saturating::Add(cost, Saturating::Truncate<std::uint64_t>(static_cast<float>(cost) / coefficient));
}

} // namespace Shardvane::Data
