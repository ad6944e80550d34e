#pragma once

#include "synth/recipe.h"
#include "synth/sound.h"

namespace Synth {

/// Plays a recipe and scales it to its peak. An effect fades to silence; whatever rings past the end of music comes
/// round at its beginning. Throws `RecipeError` if nothing is to be heard.
Sound Render(const Recipe& recipe);

/// The size of the loudest sample.
double Peak(const Sound& sound);

} // namespace Synth
