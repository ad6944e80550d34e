#pragma once

#include "engine/audio/audio_output.h"

#include <set>
#include <string>
#include <vector>

namespace Platform {

/// Writes the name of each sound in the journal. It reads no clip, so every one that does not loop lasts a second.
class RecordedAudio final : public Engine::AudioOutput {
public:
    Voice Play(std::string_view clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;

    /// By name, oldest first.
    std::vector<std::string> Playing() const;

private:
    struct Sound {
        Voice voice;
        std::string name;
        bool loop;
        int framesLeft;
    };

    void Poll() override;

    std::vector<Sound> _playing;
    std::set<std::string, std::less<>> _knownClips;
    Voice _lastVoice = kNoVoice;
};

} // namespace Platform
