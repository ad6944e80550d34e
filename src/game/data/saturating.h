#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

/// Arithmetic for coins, prices and damage, which stops at the type's limits instead of wrapping round.
namespace Shardvane::Saturating {

inline constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();

constexpr std::uint64_t Add(std::uint64_t a, std::uint64_t b) { return b > kMost - a ? kMost : a + b; }
constexpr std::uint64_t Subtract(std::uint64_t a, std::uint64_t b) { return b > a ? 0 : a - b; }
constexpr std::uint64_t Multiply(std::uint64_t a, std::uint64_t b) { return a != 0 && b > kMost / a ? kMost : a * b; }

/// Towards zero.
template <std::integral Integer, std::floating_point Real>
constexpr Integer Truncate(Real value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    return value > static_cast<Real>(Limits::min()) ? static_cast<Integer>(value) : Limits::min();
}

} // namespace Shardvane::Saturating
