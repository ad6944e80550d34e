/*
 * Checks a synthesizer that turns JSON recipes into sound, from parsing and rendering to the bytes
 * of a WAV file. Small recipes built from strings cover error messages, note timing, pitch and
 * looping. The recipes in the sounds folder are then loaded and held to limits on loudness, clicks
 * and likeness. The mixing tests add up peaks or samples and require less than 1, the level at
 * which the WAV encoder clamps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <filesystem>
#include <string>
#include <tuple>

#include "synth/mixer.h"
#include "synth/voice.h"
#include "synth/wav.h"

namespace Synth {
namespace {

const std::filesystem::path kSounds = std::filesystem::path(SHARDVANE_SOURCE_DIR) / "assets" / "Sounds";

std::string Effect(const std::string& track) { return R"({"seconds": 0.2, "peak": 0.5, "tracks": [)" + track + "]}"; }

/// Bars of one second each.
std::string Music(const std::string& harmony, const std::string& track) {
    // Four beats at 240 a minute last 4 * 60 / 240 = 1 second, so a bar's number tells when it
    // starts.
    return R"({"tempo": 240, "peak": 0.5, "chords": {"Am": "A2 E3", "F": "F2 C3"}, "harmony": ")" + harmony +
           R"(", "tracks": [)" + track + "]}";
}

std::string ErrorOf(const std::string& recipe) {
    try {
        // Renders as well as parses, so that a mistake found in either step is returned.
        Render(ParseRecipe(recipe));
    } catch (const RecipeError& error) {
        return error.what();
    }
    return "no error";
}

/// The amplitude of one frequency in a signal.
double Strength(const Signal& signal, double hertz) {
    const auto length = static_cast<double>(signal.size());
    std::complex<double> sum;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const auto at = static_cast<double>(i);
        // Correlates the signal with a rotating phasor, under a weight that rises from 0 to 2 and
        // back so that the cut ends do not leak into other frequencies. The weight averages 1 and
        // a sine of amplitude A sums to A * length / 2, which the factor 2 / length turns back
        // into A.
        sum += signal[i] * std::polar(1 - std::cos(kTau * at / length), kTau * hertz * at / kSampleRate);
    }
    return 2 * std::abs(sum) / length;
}

TEST(Synth, ABadRecipeSaysWhatIsWrongAndWhere) {
    // Each expected text need only be part of the message. Am is written as A2 E3 and so has no
    // third tone, and two bars of notes cannot fill a harmony of three.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "parse error at line 1"},
        {R"({"peak": 0.5})", R"("seconds" is missing)"},
        {R"({"seconds": "long"})", R"("seconds" has the wrong type)"},
        {R"({"seconds": 1, "peak": 2})", R"("peak" must be from 0.001 to 1)"},
        {Effect(R"({"play": "kazoo"})"), R"(track 1: unknown instrument "kazoo")"},
        {Effect(R"({"play": "bell", "notes": "A4"}, {"play": "bell", "notes": "H4"})"),
         R"(track 2: "H4" is not a note)"},
        {Effect(R"({"play": "bell", "notes": "A4", "decai": 1})"), R"(unknown setting "decai")"},
        {Effect(R"({"play": "bell", "notes": "- .", "scatter": 3, "over": 0.1})"), "no notes to scatter"},
        {Effect(R"({"play": "bell", "notes": "- ."})"), "nothing is to be heard"},
        {Music("Am G", ""), R"(unknown chord "G")"},
        {Music("Am", R"({"play": "bass", "notes": "3"})"), "the chord has no tone 3"},
        {Music("Am", R"({"play": "hat", "notes": "x x x x x"})"), "has 5 steps"},
        {Music("Am F Am", R"({"play": "hat", "notes": "x | o"})"), "2 bars of notes do not repeat evenly in 3"},
    };
    for (const auto& [recipe, expected] : cases) {
        const std::string error = ErrorOf(recipe);
        EXPECT_NE(error.find(expected), std::string::npos) << recipe << " gave: " << error;
    }
}

TEST(Synth, APatternFollowsTheHarmonyAndHoldsAcrossBars) {
    const Recipe recipe = ParseRecipe(Music("F Am F", R"({"play": "bass", "from": 2, "notes": "1 . Bb4 2' | - 1"})"));

    using Heard = std::vector<std::tuple<double, double, int>>;
    Heard heard;
    for (const Note& note : recipe.tracks.at(0).notes) heard.emplace_back(note.start, note.seconds, note.pitch);
    // The track enters in bar 2, at second 1, with four steps of 0.25. Tone 1 of Am is A2, pitch
    // 45; Bb4 is 70 whatever the chord; 2' is E3 an octave up, 52 + 12 = 64. The "-" opening the
    // next bar, whose two steps last 0.5 each, holds that note for 0.25 + 0.5 = 0.75. The last
    // note is tone 1 of F, pitch 41.
    EXPECT_EQ(heard, (Heard{{1, 0.25, 45}, {1.5, 0.25, 70}, {1.75, 0.75, 64}, {2.5, 0.5, 41}}));
}

TEST(Synth, AHighSawIsInTuneAndDoesNotAlias) {
    const Signal note = PlayNote({.wave = Wave::Saw, .sustain = 1}, ParsePitch("A6"), 0.5);

    // A6 lies two octaves above 440 Hz, at 1760, and the fundamental of a full saw has the
    // amplitude 2 / pi, about 0.64.
    EXPECT_NEAR(Strength(note, 1760), 2 / std::numbers::pi, 0.02);
    EXPECT_LT(Strength(note, kSampleRate - 23 * 1760), 0.001); // where the 23rd harmonic would fold back
}

TEST(Synth, ALoopPlayedTwiceIsTheSameAsTheMusicWrittenOutTwice) {
    // The bell starts in the last quarter of the bar, so its echo and reverb run past the end and
    // have to come back at the start of the loop.
    const std::string lateBell = R"({"play": "bell", "notes": ". . . A5", "reverb": 0.5, "echo": 0.5})";
    const Sound once = Render(ParseRecipe(Music("Am", lateBell)));
    const Sound twice = Render(ParseRecipe(Music("Am Am", lateBell)));

    ASSERT_EQ(twice.size(), 2u);
    for (std::size_t side = 0; side < twice.size(); ++side) {
        ASSERT_EQ(twice[side].size(), Samples(2));
        for (std::size_t i = 0; i < twice[side].size(); ++i) {
            ASSERT_NEAR(twice[side][i], once[side][i % Samples(1)], 1e-4) << "sample " << i;
        }
    }
}

struct Shipped {
    std::string name;
    Recipe recipe;
    Sound sound;
};

/// Every sound that the game ships, rendered once for all the tests that listen to them.
const std::vector<Shipped>& ShippedSounds() {
    static const std::vector<Shipped> shipped = [] {
        std::vector<Shipped> sounds;
        for (const auto& file : std::filesystem::directory_iterator(kSounds)) {
            Recipe recipe = LoadRecipe(file.path());
            Sound sound = Render(recipe);
            sounds.push_back({file.path().stem().string(), std::move(recipe), std::move(sound)});
        }
        return sounds;
    }();
    return shipped;
}

/// 1 when one is the other at some loudness, over the length of the shorter, and near 0 when they have nothing in
/// common.
double Likeness(const Signal& one, const Signal& other) {
    const std::size_t length = std::min(one.size(), other.size());
    double both = 0;
    double oneAlone = 0;
    double otherAlone = 0;
    for (std::size_t i = 0; i < length; ++i) {
        both += one[i] * other[i];
        oneAlone += one[i] * one[i];
        otherAlone += other[i] * other[i];
    }
    // A plain correlation without any shift in time: {1, 2} and {2, 4} give 10 / sqrt(5 * 20) = 1.
    // Taking abs makes an inverted copy count as a copy, and the tiny term keeps silence from
    // dividing by zero.
    return std::abs(both) / std::sqrt(oneAlone * otherAlone + 1e-30);
}

TEST(Synth, EveryShippedSoundKeepsItsPeakAndNeverClicks) {
    for (const auto& [name, recipe, sound] : ShippedSounds()) {
        SCOPED_TRACE(name);

        EXPECT_NEAR(Peak(sound), recipe.peak, 1e-9);
        EXPECT_LE(recipe.peak, 0.5);
        // A jump at either end would be heard as a click. Music is allowed a larger offset from
        // zero, but its end still has to meet its beginning.
        const double atRest = recipe.isMusic ? 0.01 : 0.0001;
        for (const Signal& signal : sound) {
            EXPECT_TRUE(std::ranges::all_of(signal, [](double sample) { return std::isfinite(sample); }));
            EXPECT_NEAR(signal.front(), 0, atRest);
            EXPECT_NEAR(signal.back(), signal.front(), atRest);
        }
    }
}

TEST(Synth, EverySoundIsItsOwnAndNotACopyOfAnother) {
    const std::vector<Shipped>& shipped = ShippedSounds();
    // Without a minimum, an empty folder would let the loops below pass with nothing compared.
    ASSERT_GE(shipped.size(), 24u);
    for (std::size_t one = 0; one < shipped.size(); ++one) {
        for (std::size_t other = one + 1; other < shipped.size(); ++other) {
            EXPECT_LT(Likeness(shipped[one].sound.front(), shipped[other].sound.front()), 0.9)
                << shipped[one].name << " and " << shipped[other].name;
        }
    }
}

TEST(Synth, ABusyBattleCannotClip) {
    const auto peak = [](const std::string& name) { return LoadRecipe(kSounds / (name + ".json")).peak; };
    // The sum of the peaks is the worst case, reached only if all of them fall on the same sample.
    double battle = 0;
    for (const char* name :
         {"background", "mainGun", "crystalExplotion", "soundCrystalGroundHit", "coinJump", "collect1Coin"}) {
        battle += peak(name);
    }
    for (const char* gun : {"mainGun2", "rocket", "rocket2", "canon", "ricochet", "freezing", "poison", "laser"}) {
        EXPECT_LT(battle + peak(gun), 1) << gun;
    }
}

TEST(Synth, AShipOrABossDyingInABusyBattleCannotClip) {
    // A death sounds with the explosion and the ground hit that caused it, as they were written, over the music and
    // the coins at their loudest.
    const auto load = [](const std::string& name) { return LoadRecipe(kSounds / (name + ".json")); };
    const double beneath = load("background").peak + load("collect1Coin").peak + load("coinJump").peak;
    for (const char* death : {"boatCrash", "bossDeath"}) {
        Signal together;
        for (const std::string& name : std::vector<std::string>{death, "crystalExplotion", "soundCrystalGroundHit"}) {
            const Signal heard = Render(load(name)).front();
            // The sounds start together and differ in length; the samples added here are zero, so
            // the longer one carries on alone.
            together.resize(std::max(together.size(), heard.size()));
            for (std::size_t i = 0; i < heard.size(); ++i) together[i] += heard[i];
        }
        EXPECT_LT(Peak({together}) + beneath, 1) << death;
    }
}

TEST(Synth, AWavFileInterleavesItsChannelsAndClampsThem) {
    using namespace std::string_literals;
    // The first channel is {0, 2} and the second {-1, 0.25}, so the samples are written as 0, -1,
    // 2, 0.25, with the 2 cut to 1. The s suffix is needed because the text contains zero bytes,
    // at the first of which a plain literal would end.
    EXPECT_EQ(EncodeWav({{0, 2}, {-1, 0.25}}), "RIFF\x2c\0\0\0WAVE"
                                               "fmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0"
                                               "data\x08\0\0\0\0\0\x01\x80\xff\x7f\0\x20"s);
}

} // namespace
} // namespace Synth
