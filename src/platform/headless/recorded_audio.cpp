/*
 * Stands in for a loudspeaker by keeping a list of the sounds that would be heard. Play appends to
 * it, and entries leave through Stop or, unless they loop, when Poll has counted their frames
 * down.
 */
#include "platform/headless/recorded_audio.h"

#include "engine/core/resources.h"
#include "platform/journal.h"

namespace Platform {

using namespace Engine;

AudioOutput::Voice RecordedAudio::Play(std::string_view clip, float /*volume*/, bool loop) {
    // A clip is remembered whether or not its file exists, so a missing one is logged only at its
    // first use.
    if (!_knownClips.contains(clip)) {
        _knownClips.emplace(clip);
        if (!Resources::FindFile(clip, ".wav")) Log::Error("missing sound: {}", clip);
    }
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    const std::string_view name = clip.substr(clip.rfind('/') + 1);
    Journal::Get().sounds.Add(name);
    _playing.push_back({++_lastVoice, std::string(name), loop, Time::kFramesPerSecond});
    return _lastVoice;
}

void RecordedAudio::Stop(Voice voice) {
    std::erase_if(_playing, [voice](const Sound& sound) { return sound.voice == voice; });
}

bool RecordedAudio::IsPlaying(Voice voice) const { return std::ranges::count(_playing, voice, &Sound::voice) > 0; }

std::vector<std::string> RecordedAudio::Playing() const {
    std::vector<std::string> names;
    names.reserve(_playing.size());
    for (const Sound& sound : _playing) names.push_back(sound.name);
    return names;
}

void RecordedAudio::Poll() {
    // A looping sound stays at its starting count, so it never reaches the zero that removes the
    // others.
    for (Sound& sound : _playing) sound.framesLeft -= sound.loop ? 0 : 1;
    std::erase_if(_playing, [](const Sound& sound) { return sound.framesLeft == 0; });
}

} // namespace Platform
