/*
 * Plays the clip at the platform's output, at once or from a routine that waits first. Both ways
 * begin with `Stop`, so a new start replaces the old voice or pending start.
 */
#include "engine/audio/audio_source.h"

namespace Engine {

void AudioSource::Play() {
    Stop();
    AudioOutput* output = AudioOutput::Find();
    if (output && IsLive() && !clip.empty()) _voice = output->Play(clip, volume, loop);
}

void AudioSource::PlayDelayed(float delay) {
    Stop();
    if (IsLive()) _delayedStart = StartRoutine(PlayAfter(delay));
}

void AudioSource::Stop() {
    _delayedStart.Stop();
    if (IsPlaying()) AudioOutput::Get().Stop(_voice);
    _voice = AudioOutput::kNoVoice;
}

// `_voice` is set only when an output was found, so testing it first keeps `Get` from being
// reached without one.
bool AudioSource::IsPlaying() const { return _voice != AudioOutput::kNoVoice && AudioOutput::Get().IsPlaying(_voice); }

Routine AudioSource::PlayAfter(float delay) {
    co_await Seconds(delay);
    Play();
}

} // namespace Engine
