#pragma once

#include "synth/instrument.h"
#include "synth/sound.h"

namespace Synth {

/// One note held for `seconds`, from silence to silence. A struck instrument rings for its decay instead.
Signal PlayNote(const Instrument& instrument, int pitch, double seconds);

} // namespace Synth
