/*
 * Computes one note sample by sample. For each sample `PlayNote` asks `SemitonesOff` for the pitch
 * of the moment, sums one or three oscillators at that frequency, and passes the sum through a
 * lowpass, a highpass and the `Envelope`. Oscillators and filters are made afresh for each note
 * and carry their state from sample to sample, so the samples must be computed in order.
 */
#include "synth/voice.h"

#include <algorithm>
#include <span>

#include "synth/effects.h"

namespace Synth {
namespace {

constexpr double kHighestPartial = 16000;
constexpr double kVibratoOnset = 0.25;
constexpr double kWindQuality = 2;
constexpr double kDetunedLevel = 0.45;

/// One sine of a struck body. `haste` is how many times faster than the note it dies, on top of the note's own decay.
struct Partial {
    double ratio, level, haste;
};

constexpr Partial kSine[] = {{1, 1, 0}};
constexpr Partial kBell[] = {{1, 0.7, 0}, {2.003, 0.28, 0.5}, {3.01, 0.1, 1.5}, {4.07, 0.12, 3}, {6.8, 0.05, 7}};
constexpr Partial kGlass[] = {{1, 0.6, 0}, {2.32, 0.35, 0.5}, {4.25, 0.2, 1.5}, {6.63, 0.1, 3}};

double Fraction(double cycles) { return cycles - std::floor(cycles); }

/// A ramp whose jump is rounded over two samples, which keeps aliasing out of earshot.
double Saw(double cycles, double step) {
    const double phase = Fraction(cycles + 0.5);
    // Above zero only within one step of the jump. Its square pulls both sides to 0 at the jump
    // itself, where the bare ramp would leap from 1 to -1.
    const double nearJump = std::max(0.0, 1 - std::min(phase, 1 - phase) / step);
    return 2 * phase - 1 + std::copysign(nearJump * nearJump, 0.5 - phase);
}

/// The raw wave of an instrument, at a frequency that may change with every sample.
class Oscillator {
public:
    Oscillator(const Instrument& instrument, int pitch, double cents, double level)
        : _wave(instrument.wave), _decay(instrument.decay), _ratio(std::exp2(cents / 1200)), _level(level),
          _cycles(cents * pitch / 100), // so that the notes of a chord do not all beat together
          _dice(static_cast<std::uint32_t>(pitch)) {}

    // Adding up steps, rather than multiplying time by frequency, keeps the wave unbroken while
    // the pitch moves. The cap of 0.5 is half the sample rate.
    double Next(double hertz, double time) {
        const double step = std::min(hertz * _ratio / kSampleRate, 0.5);
        _cycles += step;
        return _level * Shape(step, time);
    }

private:
    double Shape(double step, double time) {
        switch (_wave) {
        case Wave::Sine: return Ring(kSine, step, time);
        case Wave::Bell: return Ring(kBell, step, time);
        case Wave::Glass: return Ring(kGlass, step, time);
        case Wave::Saw: return Saw(_cycles, step);
        // Two ramps half a cycle apart differ by 1 or -1, which gives a square of 0.7 either way.
        case Wave::Square: return (Saw(_cycles, step) - Saw(_cycles + 0.5, step)) * 0.7;
        case Wave::Noise: return Noise();
        case Wave::Wind:
            // A lower band is a narrower one; the division keeps it as loud.
            _band.Tune(step * kSampleRate);
            return _band.Process(Noise()).band / std::sqrt(8 * step);
        }
        return 0;
    }

    double Ring(std::span<const Partial> partials, double step, double time) const {
        double sum = 0;
        for (const auto& [ratio, level, haste] : partials) {
            // Stopping here relies on the partials being listed by rising ratio. A bell at 3000 Hz
            // keeps 4.07 (12210 Hz) and loses 6.8 (20400 Hz).
            if (ratio * step * kSampleRate > kHighestPartial) break;
            sum += level * Remaining(time * haste, _decay) * std::sin(kTau * ratio * _cycles);
        }
        return sum;
    }

    double Noise() { return 2 * _dice.Roll() - 1; }

    Wave _wave;
    double _decay;
    double _ratio;
    double _level;
    double _cycles;
    Dice _dice;
    Filter _band{1000, kWindQuality};
};

// The bend starts at its full size and dies away to the written pitch, the slide grows by its
// semitones every second, and the vibrato reaches full depth after `kVibratoOnset` seconds.
double SemitonesOff(const Instrument& instrument, double time) {
    return instrument.bend * Remaining(time, instrument.bendTime) + instrument.slide * time +
           instrument.vibrato * Ease(time / kVibratoOnset) * std::sin(kTau * instrument.vibratoRate * time);
}

// `length` must be the whole length of the note, because the closing fade is measured back from
// it. With no sustain the fade takes the last quarter of the decay.
double Envelope(const Instrument& instrument, double time, double length) {
    const double decayed = Remaining(std::max(0.0, time - instrument.attack), instrument.decay);
    const double release = instrument.sustain > 0 ? instrument.release : instrument.decay / 4;
    return Ease(time / instrument.attack) * std::lerp(instrument.sustain, 1.0, decayed) *
           Ease((length - time) / release);
}

} // namespace

Signal PlayNote(const Instrument& instrument, int pitch, double seconds) {
    std::vector<Oscillator> oscillators{{instrument, pitch, 0, 1}};
    if (instrument.detune > 0) {
        oscillators.emplace_back(instrument, pitch, instrument.detune, kDetunedLevel);
        // The uneven offset makes the two side voices beat against the middle one at different
        // rates.
        oscillators.emplace_back(instrument, pitch, -0.8 * instrument.detune, kDetunedLevel);
    }
    Filter lowpass(instrument.lowpass);
    Filter highpass(instrument.highpass);

    // The release is added after the held time, so the fade begins just as `seconds` are over. A
    // struck note ignores `seconds`.
    const double length = instrument.sustain > 0 ? seconds + instrument.release : instrument.attack + instrument.decay;
    Signal note(Samples(length));
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double hertz = Hertz(pitch + SemitonesOff(instrument, time));
        double raw = 0;
        for (Oscillator& oscillator : oscillators) raw += oscillator.Next(hertz, time);
        if (instrument.sweep != 0) {
            // The sweep counts octaves: 2 with a lowpass of 1000 starts at 4000 Hz and settles
            // toward 1000.
            lowpass.Tune(instrument.lowpass * std::exp2(instrument.sweep * Remaining(time, instrument.sweepTime)));
        }
        note[i] = highpass.Process(lowpass.Process(raw).low).high * Envelope(instrument, time, length);
    }
    return note;
}

} // namespace Synth
