/*
 * Shapes sound one sample at a time with a filter, a damped delay line and a hall built from
 * twelve such lines. Each object carries its past in its own state, so samples must arrive in
 * order and each must be processed once. The hall reads and writes its lines separately, through
 * Front and Push, so that they can feed one another.
 */
#include "synth/effects.h"

#include <algorithm>

namespace Synth {
namespace {

constexpr double kWallSeconds[] = {0.0131, 0.0193, 0.0257, 0.0317, 0.0373, 0.0431,
                                   0.0509, 0.0593, 0.0677, 0.0761, 0.0853, 0.0971};
constexpr double kWallDullness = 0.3;
// The tangent in Tune runs off to infinity at half the sample rate; stopping at 0.45 keeps the
// gain near 6.3 at most.
constexpr double kHighestTuning = 0.45 * kSampleRate;

} // namespace

void Filter::Tune(double hertz) { _gain = std::tan(std::numbers::pi * std::min(hertz, kHighestTuning) / kSampleRate); }

Filter::Bands Filter::Process(double input) {
    // Solves the feedback loop for this sample's high band directly, instead of using last
    // sample's output.
    const double high = (input - (_damping + _gain) * _band - _low) / (1 + _gain * (_damping + _gain));
    const double band = _band + _gain * high;
    const double low = _low + _gain * band;
    _band = band + _gain * high;
    _low = low + _gain * band;
    return {low, band, high};
}

Echo::Echo(double seconds, double feedback, double dullness)
    : _line(Samples(seconds)), _feedback(feedback), _dullness(dullness) {}

void Echo::Push(double input) {
    _smoothed = input + _dullness * (_smoothed - input);
    // Overwrites the sample that Front returns and then moves on, so Front must be read before
    // Push.
    _line[_head] = _smoothed * _feedback;
    if (++_head == _line.size()) _head = 0;
}

double Echo::Process(double input) {
    const double output = Front();
    Push(input + output);
    return output;
}

Reverb::Reverb(double seconds, double size) {
    for (const double wall : kWallSeconds) {
        _walls.emplace_back(wall * size, Remaining(wall * size, seconds), kWallDullness);
    }
}

double Reverb::Process(double input) {
    const auto count = static_cast<double>(_walls.size());
    double sum = 0;
    for (const Echo& wall : _walls) sum += wall.Front();

    // Taking twice the mean from every wall is a reflection: it scatters the energy and adds none.
    double feed = _rumble.Process(input).high / std::sqrt(count);
    for (Echo& wall : _walls) {
        // The sum was taken before the loop, so every wall hears the same moment although earlier
        // ones have already moved on.
        wall.Push(feed + wall.Front() - 2 * sum / count);
        feed = -feed;
    }
    return sum;
}

} // namespace Synth
