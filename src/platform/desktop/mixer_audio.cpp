/*
 * Plays clips on a fixed set of mixer channels and hands out voice numbers that outlive the sounds
 * they name. Play notes the number in the slot of the channel it takes, and Stop and IsPlaying
 * find the channel again through ChannelOf, so a number whose channel has been reused matches
 * nothing. A stopped voice gives up its slot at once while the mixer's thread fades out what is
 * still heard.
 */
#include "platform/desktop/mixer_audio.h"

#include "engine/core/application.h"
#include "engine/core/resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Platform {

using namespace Engine;

namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 512;
constexpr float kFadeSeconds = 0.008f;
/// By then the fade has been mixed, however the buffers fall.
constexpr int kFadeOverMilliseconds = 60;

/// The mixer's own fade changes the volume once a buffer, which still clicks; this one does it with every sample.
void FadeOut(int /*channel*/, void* stream, int bytes, void* channelGain) {
    // Left and right samples alternate and each lowers the gain, hence the factor kSpeakers: 0.008
    // * 44100 * 2 is about 706 samples, or 353 per speaker. The gain then stays at zero until the
    // channel expires.
    constexpr float kStep = 1 / (kFadeSeconds * kSampleRate * kSpeakers);
    float& gain = *static_cast<float*>(channelGain);
    for (Sint16& sample : std::span(static_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16))) {
        gain = std::max(gain - kStep, 0.0f);
        sample = static_cast<Sint16>(sample * gain);
    }
}

} // namespace

MixerAudio::MixerAudio() {
    // The final 0 forbids the device to change the format, because FadeOut relies on 16-bit
    // samples for two speakers.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) != 0) {
        throw std::runtime_error(Mix_GetError());
    }
    Mix_AllocateChannels(kChannelCount);
}

MixerAudio::~MixerAudio() {
    // Chunks have to be freed while the mixer is still open; left to the member's own destructor,
    // they would go after Mix_CloseAudio.
    _clips.clear();
    Mix_CloseAudio();
}

AudioOutput::Voice MixerAudio::Play(std::string_view clip, float volume, bool loop) {
    Mix_Chunk* samples = Load(clip);
    // Gives -1 when all channels are busy; the new sound is then dropped rather than cutting off
    // another.
    const int channel = Mix_GroupAvailable(-1);
    if (!samples || channel < 0) return kNoVoice;

    // A fade still attached would go on lowering the gain that the next line sets back to 1.
    Mix_UnregisterAllEffects(channel);
    _channels[channel] = {++_lastVoice, loop};
    Mix_Volume(channel, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    return _lastVoice;
}

void MixerAudio::Stop(Voice voice) {
    const std::optional<int> channel = ChannelOf(voice);
    if (!channel) return;
    // Clearing the slot makes IsPlaying false immediately, stops Poll from treating the channel as
    // music, and puts the gain at 1 for the fade to start from.
    _channels[*channel] = {};
    // A paused channel is not mixed, so a fade on it would make no progress.
    if (Mix_Paused(*channel)) {
        Mix_HaltChannel(*channel);
    } else {
        Mix_RegisterEffect(*channel, FadeOut, nullptr, &_channels[*channel].gain);
        Mix_ExpireChannel(*channel, kFadeOverMilliseconds);
    }
}

void MixerAudio::SetPaused(bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

void MixerAudio::Poll() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (_channels[channel].isMusic) Application::IsHeld() ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

Mix_Chunk* MixerAudio::Load(std::string_view clip) {
    if (const auto known = _clips.find(clip); known != _clips.end()) return known->second.get();

    // The entry is made before the file is read, so a failed load leaves a null that later calls
    // find without trying or reporting again.
    auto& samples = _clips[std::string(clip)];
    if (const auto file = Resources::FindFile(clip, ".wav")) samples.reset(Mix_LoadWAV(file->c_str()));
    if (!samples) Log::Error("missing sound: {}", clip);
    return samples.get();
}

std::optional<int> MixerAudio::ChannelOf(Voice voice) const {
    const auto channel = static_cast<int>(std::ranges::find(_channels, voice, &Channel::voice) - _channels.begin());
    // Idle slots hold kNoVoice, so a search for it would find one. A slot also keeps its number
    // after the sound has run out, which only Mix_Playing reveals.
    if (voice == kNoVoice || channel == kChannelCount || !Mix_Playing(channel)) return std::nullopt;
    return channel;
}

void MixerAudio::FreeClip::operator()(Mix_Chunk* clip) const { Mix_FreeChunk(clip); }

} // namespace Platform
