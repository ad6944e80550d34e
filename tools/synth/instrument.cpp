/*
 * Holds the fixed table of instruments and looks them up by name. An entry states only what
 * differs from the defaults in Instrument: "sine" sets just its wave, so it keeps a decay of 0.3 s
 * and a sustain of 0. A sweep is in octaves off the lowpass: "bass" opens at 420 * 4 = 1680 Hz and
 * closes towards 420, while "horn" starts at 1800 / 4 = 450 Hz and opens up.
 */
#include "synth/instrument.h"

#include <utility>

namespace Synth {
namespace {

// clang-format off
constexpr std::pair<std::string_view, Instrument> kInstruments[] = {
    {"sine",  {.wave = Wave::Sine}},
    {"bell",  {.wave = Wave::Bell, .decay = 1.8}},
    {"glass", {.wave = Wave::Glass, .attack = 0.001, .decay = 0.4}},
    {"pluck", {.wave = Wave::Square, .decay = 0.45, .lowpass = 900, .sweep = 2.2, .sweepTime = 0.35}},
    {"lead",  {.wave = Wave::Square, .detune = 6, .attack = 0.008, .decay = 1, .sustain = 0.7, .release = 0.07,
               .vibrato = 0.14, .lowpass = 2600, .sweep = 1, .sweepTime = 0.6}},
    {"horn",  {.wave = Wave::Saw, .detune = 5, .attack = 0.035, .decay = 1.5, .sustain = 0.75, .release = 0.14,
               .vibrato = 0.08, .lowpass = 1800, .sweep = -2, .sweepTime = 0.3}},
    {"pad",   {.wave = Wave::Saw, .detune = 11, .attack = 0.3, .sustain = 1, .release = 0.4, .lowpass = 1400,
               .highpass = 150}},
    {"bass",  {.wave = Wave::Saw, .attack = 0.004, .decay = 0.7, .sustain = 0.5, .release = 0.03, .lowpass = 420,
               .sweep = 2, .sweepTime = 0.35}},
    {"drum",  {.wave = Wave::Sine, .attack = 0.001, .decay = 0.4, .bend = 26, .bendTime = 0.14}},
    {"snare", {.wave = Wave::Noise, .attack = 0.001, .decay = 0.3, .lowpass = 6000, .highpass = 700}},
    {"hat",   {.wave = Wave::Noise, .attack = 0.001, .decay = 0.09, .highpass = 7000}},
    {"blast", {.wave = Wave::Noise, .decay = 0.8, .lowpass = 350, .sweep = 3.5, .sweepTime = 0.9, .highpass = 50}},
    {"wind",  {.wave = Wave::Wind, .attack = 0.02}},
};
// clang-format on

} // namespace

// Returns a copy, so a caller may change its instrument without touching the table.
std::optional<Instrument> FindInstrument(std::string_view name) {
    for (const auto& [known, instrument] : kInstruments) {
        // The match is exact, case included.
        if (known == name) return instrument;
    }
    // An unknown name is no error here; the caller decides what it means.
    return std::nullopt;
}

} // namespace Synth
