#include "engine/core/random.h"

#include "engine/core/run_state.h"

#include <random>

namespace Engine {
namespace {

/// The standard fixes what the generator gives but not what its distributions make of it, so those are done here.
template <RandomStream>
struct Generator {
    std::mt19937_64 bits;
};

template <RandomStream Stream>
std::uint64_t Draw(int bitCount) {
    return RunState<Generator<Stream>>().bits() >> (64 - bitCount);
}

} // namespace

template <RandomStream Stream>
void RandomNumbers<Stream>::Seed(std::uint64_t seed) {
    RunState<Generator<Stream>>().bits.seed(Stream == RandomStream::Rules ? seed : ~seed);
}

template <RandomStream Stream>
int RandomNumbers<Stream>::Int(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Draw<Stream>(32) * span) >> 32));
}

template <RandomStream Stream>
float RandomNumbers<Stream>::Float(float min, float max) {
    constexpr int kBits = 24;
    return min + (max - min) * (static_cast<float>(Draw<Stream>(kBits)) / ((1 << kBits) - 1));
}

template class RandomNumbers<RandomStream::Rules>;
template class RandomNumbers<RandomStream::Cosmetic>;

} // namespace Engine
