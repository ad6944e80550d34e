#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "synth/instrument.h"
#include "synth/score.h"

namespace Synth {

/// One instrument, what it plays and where it stands in the mix.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double gain = 1;
    double pan = 0;    ///< From -1 (left) to 1 (right).
    double reverb = 0; ///< How much of it goes to the hall.
    double echo = 0;   ///< How much of it goes to the echo.
};

/// Everything needed to render one sound. The README beside this file describes the text form.
struct Recipe {
    bool isMusic = false; ///< Music is a stereo loop; an effect is mono and plays once.
    double seconds = 0;
    double peak = 0; ///< The loudest sample of the result: the sound's place in the game's mix.
    double reverbTime = 1;
    double echoTime = 0.12;
    std::vector<Track> tracks;
};

/// Both throw `RecipeError`.
Recipe ParseRecipe(std::string_view text);
Recipe LoadRecipe(const std::filesystem::path& file);

} // namespace Synth
