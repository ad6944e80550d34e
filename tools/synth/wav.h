#pragma once

#include <string>

#include "synth/sound.h"

namespace Synth {

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Sound& sound);

} // namespace Synth
