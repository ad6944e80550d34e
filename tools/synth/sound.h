#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace Synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTau = 2 * std::numbers::pi;

/// One channel of audio; full scale is 1.
using Signal = std::vector<double>;

/// One channel for an effect, left and right for music.
using Sound = std::vector<Signal>;

inline std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

/// Pitches count semitones; 69 is A4.
inline double Hertz(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

/// What is left after `elapsed` of something that takes `seconds` to die away by 60 dB.
inline double Remaining(double elapsed, double seconds) { return std::pow(0.001, elapsed / seconds); }

/// An S-curve from 0 to 1 that stays at 1 afterwards.
inline double Ease(double progress) { return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress); }

/// The same draws with every standard library, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}

    /// In [0, 1).
    double Roll() { return static_cast<double>(_engine()) * 0x1p-32; }

private:
    std::mt19937 _engine;
};

} // namespace Synth
