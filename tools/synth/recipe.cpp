/*
 * Turns the JSON text of a recipe into a `Recipe` and reports mistakes as `RecipeError`.
 * `ParseRecipe` wraps the whole object in `Fields`, reads the settings that the tracks share, then
 * gives each track a `Fields` of its own in `ReadTrack`. A "tempo" makes the recipe music, whose
 * bars and chords must be known before the tracks, because they time and pitch the notes. Reading
 * takes a setting out, so `Finish` has to come last, when only unknown ones are left.
 */
#include "synth/recipe.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Synth {
namespace {

using Json = nlohmann::json;
using Lines = std::vector<std::string>;

constexpr double kBeatsInBar = 4;
constexpr double kEchoBeats = 0.75;

/// A number of an instrument that a track may set otherwise.
struct Knob {
    const char* name;
    double Instrument::*value;
    double least, most;
};

// The lower limits of the times stay above zero because playing a note divides by them.
constexpr Knob kKnobs[] = {
    {"detune", &Instrument::detune, 0, 100},          {"attack", &Instrument::attack, 0.0005, 10},
    {"decay", &Instrument::decay, 0.005, 10},         {"sustain", &Instrument::sustain, 0, 1},
    {"release", &Instrument::release, 0.005, 10},     {"bend", &Instrument::bend, -60, 60},
    {"bendTime", &Instrument::bendTime, 0.005, 20},   {"slide", &Instrument::slide, -200, 200},
    {"vibrato", &Instrument::vibrato, 0, 24},         {"vibratoRate", &Instrument::vibratoRate, 0, 200},
    {"lowpass", &Instrument::lowpass, 20, 20000},     {"sweep", &Instrument::sweep, -8, 8},
    {"sweepTime", &Instrument::sweepTime, 0.005, 20}, {"highpass", &Instrument::highpass, 20, 20000},
};

/// A JSON object whose members are taken out as they are read, so that a misspelt one is left over at the end.
class Fields {
public:
    explicit Fields(Json object) : _left(std::move(object)) {
        if (!_left.is_object()) throw RecipeError("expected an object");
    }

    bool Has(const char* name) const { return _left.contains(name); }

    // The member is erased only once it has been converted, so a second `Take` of the same name
    // finds it missing.
    template <typename T>
    T Take(const char* name) {
        if (!Has(name)) throw RecipeError(fmt::format("\"{}\" is missing", name));
        try {
            T value = _left.at(name).get<T>();
            _left.erase(name);
            return value;
        } catch (const Json::type_error&) {
            throw RecipeError(fmt::format("\"{}\" has the wrong type", name));
        }
    }

    // Both limits are allowed values, and `otherwise` is returned without being held to them.
    // `type_identity_t` leaves `T` to be deduced from the limits alone, so a call can pass a plain
    // number as the fallback.
    template <typename T>
    T Number(const char* name, T least, T most, std::optional<std::type_identity_t<T>> otherwise = std::nullopt) {
        if (otherwise && !Has(name)) return *otherwise;
        const T value = Take<T>(name);
        if (value < least || value > most) {
            throw RecipeError(fmt::format("\"{}\" must be from {} to {}", name, least, most));
        }
        return value;
    }

    /// A text, which may be broken into a list of lines.
    std::string Text(const char* name) {
        if (!Has(name) || !_left.at(name).is_array()) return Take<std::string>(name);
        std::string text;
        // A new line also begins a new bar: ["A4 .", "C5 ."] reads as "A4 . | C5 .".
        for (const std::string& line : Take<Lines>(name)) text += (text.empty() ? "" : " | ") + line;
        return text;
    }

    void Finish() const {
        if (!_left.empty()) throw RecipeError(fmt::format("unknown setting \"{}\"", _left.begin().key()));
    }

private:
    Json _left;
};

/// The frame of a piece of music: one chord for each bar.
struct Form {
    double barSeconds = 0;
    std::vector<Chord> harmony;
};

Form ReadForm(Fields& fields) {
    // At a tempo of 120 a bar lasts 4 * 60 / 120 = 2 seconds.
    Form form{.barSeconds = kBeatsInBar * 60 / fields.Number("tempo", 30.0, 300.0), .harmony = {}};
    const auto chords = fields.Take<std::map<std::string, std::string>>("chords");
    // Each name fills one bar, whether or not bar signs stand between them. The tones of a chord
    // that the harmony never names are not parsed.
    for (const std::string& name : Words(fields.Text("harmony"))) {
        if (name == "|") continue;
        if (!chords.contains(name)) throw RecipeError(fmt::format("unknown chord \"{}\"", name));
        Chord& chord = form.harmony.emplace_back();
        for (const std::string& tone : Words(chords.at(name))) chord.push_back(ParsePitch(tone));
    }
    if (form.harmony.empty()) throw RecipeError("\"harmony\" is empty");
    return form;
}

// Bars are numbered from 1, and "to" is itself played. From 5 to 8 makes a count of 4, so two
// written bars play twice, while three are refused.
std::vector<Note> ReadMusicNotes(Fields& fields, const Form& form) {
    const auto last = static_cast<int>(form.harmony.size());
    const int from = fields.Number("from", 1, last, 1);
    const auto count = static_cast<std::size_t>(fields.Number("to", from, last, last) - from + 1);

    Lines bars;
    std::istringstream text(fields.Text("notes"));
    for (std::string bar; std::getline(text, bar, '|');) bars.push_back(bar);
    // The test for no bars comes first, since the remainder would otherwise divide by zero.
    if (bars.empty() || count % bars.size() != 0) {
        throw RecipeError(fmt::format("{} bars of notes do not repeat evenly in {}", bars.size(), count));
    }

    Score score((from - 1) * form.barSeconds);
    auto chord = form.harmony.begin() + (from - 1);
    // The notes repeat but the chord moves on with every bar, so "1" follows the bass of the
    // harmony. One `Score` serves all the bars, which lets a "-" that opens a bar hold the step
    // before it.
    for (std::size_t i = 0; i < count; ++i) score.Bar(bars[i % bars.size()], form.barSeconds, *chord++);
    return score.Notes();
}

// Steps get no chord here, so a chord tone such as "1" is an error in an effect. "over" is
// required beside "scatter" and left for `Finish` to reject without it.
std::vector<Note> ReadEffectNotes(Fields& fields, double length) {
    Score score(fields.Number("at", 0.0, length, 0.0));
    const double seconds = fields.Number("step", 0.001, 10.0, 0.1);
    for (const std::string& step : Words(fields.Take<std::string>("notes"))) score.Step(step, seconds);
    if (!fields.Has("scatter")) return score.Notes();

    const int count = fields.Number("scatter", 1, 2000);
    return Scatter(score.Notes(), count, fields.Number("over", 0.0, length));
}

Instrument ReadInstrument(Fields& fields) {
    const auto name = fields.Take<std::string>("play");
    auto instrument = FindInstrument(name);
    if (!instrument) throw RecipeError(fmt::format("unknown instrument \"{}\"", name));
    for (const Knob& knob : kKnobs) {
        double& value = (*instrument).*knob.value;
        // The present value is its own fallback, so a knob that the track leaves out stays as it
        // was.
        value = fields.Number(knob.name, knob.least, knob.most, value);
    }
    return *instrument;
}

// Needs `isMusic` and `seconds` already set in `recipe`. "pan" is read for music only, so an
// effect that sets it fails in `Finish`.
Track ReadTrack(Fields fields, const Recipe& recipe, const Form& form) {
    Track track{
        .instrument = ReadInstrument(fields),
        .notes = recipe.isMusic ? ReadMusicNotes(fields, form) : ReadEffectNotes(fields, recipe.seconds),
        .gain = fields.Number("gain", 0.0, 10.0, 1.0),
        .pan = recipe.isMusic ? fields.Number("pan", -1.0, 1.0, 0.0) : 0,
        .reverb = fields.Number("reverb", 0.0, 2.0, 0.0),
        .echo = fields.Number("echo", 0.0, 2.0, 0.0),
    };
    fields.Finish();
    return track;
}

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw RecipeError(error.what());
    }
}

} // namespace

Recipe ParseRecipe(std::string_view text) {
    Fields fields(ParseJson(text));
    // Read and dropped, so that `Finish` does not call it unknown.
    if (fields.Has("about")) fields.Text("about");

    Recipe recipe;
    Form form;
    recipe.isMusic = fields.Has("tempo");
    if (recipe.isMusic) {
        form = ReadForm(fields);
        recipe.seconds = form.barSeconds * static_cast<double>(form.harmony.size());
        // At a tempo of 120 this is 2 / 4 * 0.75 = 0.375 seconds; "echoTime" below can replace it.
        recipe.echoTime = form.barSeconds / kBeatsInBar * kEchoBeats;
    } else {
        recipe.seconds = fields.Number("seconds", 0.01, 20.0);
    }
    recipe.peak = fields.Number("peak", 0.001, 1.0);
    recipe.reverbTime = fields.Number("reverbTime", 0.1, 5.0, recipe.reverbTime);
    recipe.echoTime = fields.Number("echoTime", 0.005, 1.0, recipe.echoTime);

    for (const Json& track : fields.Take<std::vector<Json>>("tracks")) {
        try {
            recipe.tracks.push_back(ReadTrack(Fields(track), recipe, form));
        } catch (const RecipeError& error) {
            // The failed track has not been added, so the size plus one is its number, counted
            // from 1.
            throw RecipeError(fmt::format("track {}: {}", recipe.tracks.size() + 1, error.what()));
        }
    }
    fields.Finish();
    return recipe;
}

Recipe LoadRecipe(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw RecipeError("cannot be read");
    return ParseRecipe(std::string(std::istreambuf_iterator<char>(stream), {}));
}

} // namespace Synth
