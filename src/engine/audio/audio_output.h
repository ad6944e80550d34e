#pragma once

#include "engine/services/service.h"

#include <cstdint>
#include <string_view>

namespace Engine {

/// The loudspeaker. Game code reaches it through `AudioSource`.
class AudioOutput : public Service<AudioOutput> {
public:
    /// One playing of a clip. Never reused, so it is safe to keep after the sound has ended.
    using Voice = std::uint64_t;
    static constexpr Voice kNoVoice = 0;

    /// `clip` is a resource path; `volume` is from 0 to 1.
    virtual Voice Play(std::string_view clip, float volume, bool loop) = 0;
    /// Fades it out, just slowly enough not to click.
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

} // namespace Engine
