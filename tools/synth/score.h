#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Synth {

/// A mistake in a recipe, told so that its author can find it.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Note {
    double start = 0; ///< Seconds.
    double seconds = 0;
    int pitch = 0;
    double level = 1;
};

/// The pitches of a harmony, from the bass up.
using Chord = std::vector<int>;

std::vector<std::string> Words(std::string_view text);

/// Reads a name such as "A4", "F#3" or "Bb5".
int ParsePitch(std::string_view name);

/// Writes down notes one step after another.
///
/// A step is a pitch ("A4"), a tone of the current chord ("1" is its bass, "1'" an octave higher), a hit ("x", or "o"
/// for a soft one), several of these at once ("A4+E5"), a rest (".") or the step before held on ("-").
class Score {
public:
    explicit Score(double start) : _now(start) {}

    void Step(std::string_view step, double seconds, const Chord& chord = {});

    /// Shares `seconds` evenly among the steps of `bar`.
    void Bar(std::string_view bar, double seconds, const Chord& chord);

    const std::vector<Note>& Notes() const { return _notes; }

private:
    double _now;
    std::vector<Note> _notes;
    std::size_t _firstHeld = 0; // the notes from here on are those that "-" lengthens
};

/// Showers `count` notes picked from `choices` over `seconds`, thinning and fading: shards, coins, clapping hands.
std::vector<Note> Scatter(const std::vector<Note>& choices, int count, double seconds);

} // namespace Synth
