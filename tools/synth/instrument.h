#pragma once

#include <optional>
#include <string_view>

namespace Synth {

enum class Wave {
    Sine,
    Saw,
    Square,
    Bell,  ///< Nearly harmonic partials: carries a tune.
    Glass, ///< The clashing partials of a struck rod.
    Noise,
    Wind, ///< A band of noise around the note's pitch.
};

/// How a note sounds. Times are seconds; one that dies away is the time it takes to lose 60 dB.
struct Instrument {
    Wave wave = Wave::Sine;
    double detune = 0; ///< Cents by which two more oscillators stand above and below the note.

    double attack = 0.002;
    double decay = 0.3;
    double sustain = 0; ///< At 0 the note is struck: it rings out however long it is held.
    double release = 0.08;

    double bend = 0; ///< Semitones off pitch at the start, dying away over `bendTime`.
    double bendTime = 0.1;
    double slide = 0;   ///< Semitones a second.
    double vibrato = 0; ///< Semitones.
    double vibratoRate = 5.5;

    double lowpass = 12000; ///< Hertz.
    double sweep = 0;       ///< Octaves off `lowpass` at the start, dying away over `sweepTime`.
    double sweepTime = 0.3;
    double highpass = 25; ///< Hertz.
};

/// One of the instruments that all the game's sounds share, which is what makes them a family.
std::optional<Instrument> FindInstrument(std::string_view name);

} // namespace Synth
