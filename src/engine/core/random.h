#pragma once

#include <cstdint>
#include <iterator>

namespace Engine {

enum class RandomStream { Rules, Cosmetic };

/// Seeded numbers that are the same with every compiler and standard library.
template <RandomStream Stream>
class RandomNumbers {
public:
    static void Seed(std::uint64_t seed);

    /// From `min` up to, but without, `max`; `min` when the range is empty.
    static int Int(int min, int max);
    /// From `min` to `max`, both included.
    static float Float(float min = 0, float max = 1);

    template <class Range>
    static auto Pick(const Range& choices) {
        return *std::next(std::begin(choices), Int(0, static_cast<int>(std::size(choices))));
    }
};

/// For whatever decides the course of a game.
using Random = RandomNumbers<RandomStream::Rules>;
/// For sparks and shakes, so that a change of looks never changes a game.
using Cosmetic = RandomNumbers<RandomStream::Cosmetic>;

} // namespace Engine
