/*
 * Turns written steps into timed notes. `Bar` cuts a bar into equal steps for `Step`, which finds
 * pitches through `PitchOf` and moves the clock on, so steps must be given in playing order.
 * `Scatter` spreads finished notes at random, but the same count always gives the same draws.
 */
#include "synth/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "synth/sound.h"

namespace Synth {
namespace {

constexpr int kOctave = 12;
constexpr int kHitPitch = 33; // A1: the kick drum sits on the key note
constexpr double kSoftHit = 0.45;
// 3, 8, 12 or 16 steps pass; 5 or 7 do not.
constexpr std::size_t kFinestGrid = 96; // a bar whose steps do not divide this has been miscounted

bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

int PitchOf(std::string_view tone, const Chord& chord) {
    if (tone == "x" || tone == "o") return kHitPitch;
    // One mark comes off per call, so "1''" lies two octaves above the bass.
    if (tone.ends_with('\'')) return PitchOf(tone.substr(0, tone.size() - 1), chord) + kOctave;
    if (tone.size() != 1 || !IsDigit(tone[0])) return ParsePitch(tone);

    // "0" becomes -1, a huge unsigned index that the range test refuses.
    const auto index = static_cast<std::size_t>(tone[0] - '1');
    if (index >= chord.size()) throw RecipeError(fmt::format("the chord has no tone {}", tone));
    return chord[index];
}

} // namespace

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

int ParsePitch(std::string_view name) {
    constexpr std::string_view kKeyboard = "C#D#EF#G#A#B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    if (!(name.size() == 2 || sharp || flat) || name[0] < 'A' || name[0] > 'G' || !IsDigit(name.back())) {
        throw RecipeError(fmt::format("\"{}\" is not a note", name));
    }
    // A letter's place in `kKeyboard` is its distance from C in semitones: "F#3" gives (3 + 1) *
    // 12 + 5 + 1 = 54.
    return (name.back() - '0' + 1) * kOctave + static_cast<int>(kKeyboard.find(name[0])) + sharp - flat;
}

void Score::Step(std::string_view step, double seconds, const Chord& chord) {
    // A rest moves this past the last note too, so a "-" after it lengthens nothing.
    if (step != "-") _firstHeld = _notes.size();
    if (step != "-" && step != ".") {
        std::string tones(step);
        std::ranges::replace(tones, '+', ' ');
        for (const std::string& tone : Words(tones)) {
            _notes.push_back({.start = _now, .pitch = PitchOf(tone, chord), .level = tone == "o" ? kSoftHit : 1});
        }
    }
    // New notes get their first length here. With steps of 0.1 seconds, "A4 -" becomes one note of
    // 0.2.
    for (std::size_t i = _firstHeld; i < _notes.size(); ++i) _notes[i].seconds += seconds;
    _now += seconds;
}

void Score::Bar(std::string_view bar, double seconds, const Chord& chord) {
    const auto steps = Words(bar);
    if (steps.empty() || kFinestGrid % steps.size() != 0) {
        throw RecipeError(fmt::format("the bar \"{}\" has {} steps", bar, steps.size()));
    }
    for (const std::string& step : steps) Step(step, seconds / static_cast<double>(steps.size()), chord);
}

std::vector<Note> Scatter(const std::vector<Note>& choices, int count, double seconds) {
    if (choices.empty()) throw RecipeError("there are no notes to scatter");

    Dice dice(static_cast<std::uint32_t>(count));
    std::vector<Note> notes;
    for (int i = 0; i < count; ++i) {
        // The power crowds notes toward the start: 0.5 becomes about 0.38.
        const double progress = std::pow((i + dice.Roll()) / count, 1.4);
        Note note = choices[static_cast<std::size_t>(dice.Roll() * static_cast<double>(choices.size()))];
        note.start = choices.front().start + progress * seconds;
        note.level *= std::lerp(0.5, 1.0, dice.Roll()) * (1 - 0.9 * progress);
        notes.push_back(note);
    }
    return notes;
}

} // namespace Synth
