#pragma once

#include "engine/audio/audio_output.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct Mix_Chunk;

namespace Platform {

/// Sound through SDL2_mixer. Whatever loops is music, and pauses while the game is held.
class MixerAudio final : public Engine::AudioOutput {
public:
    /// Throws when there is no sound device.
    MixerAudio();
    ~MixerAudio() override;

    Voice Play(std::string_view clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override { return ChannelOf(voice).has_value(); }

    /// Everything, as when the window is minimised.
    void SetPaused(bool paused);

private:
    static constexpr int kChannelCount = 48;

    struct Channel {
        Voice voice = kNoVoice;
        bool isMusic = false;
        /// Of a stopped voice that is fading; the mixer's thread lowers it.
        float gain = 1;
    };

    struct FreeClip {
        void operator()(Mix_Chunk* clip) const;
    };

    void Poll() override;
    /// Null for one that cannot be read, which is reported once.
    Mix_Chunk* Load(std::string_view clip);
    std::optional<int> ChannelOf(Voice voice) const;

    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeClip>, std::less<>> _clips;
    std::array<Channel, kChannelCount> _channels;
    Voice _lastVoice = kNoVoice;
};

} // namespace Platform
