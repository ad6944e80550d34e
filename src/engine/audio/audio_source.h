#pragma once

#include "engine/audio/audio_output.h"
#include "engine/core/component.h"

#include <string>
#include <utility>

namespace Engine {

/// Plays one clip with one voice. It is silent while disabled, and on a platform without an `AudioOutput`.
class AudioSource final : public Component {
public:
    explicit AudioSource(std::string clipPath = "") : clip(std::move(clipPath)) {}

    /// A resource path such as "Sounds/mainGun". This and the two below are read by `Play`.
    std::string clip;
    float volume = 1;
    bool loop = false;

    /// From the beginning, also when it is already playing.
    void Play();
    /// After scaled seconds.
    void PlayDelayed(float delay);
    /// Also calls off a delayed start.
    void Stop();
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }

    Routine PlayAfter(float delay);

    AudioOutput::Voice _voice = AudioOutput::kNoVoice;
    RoutineHandle _delayedStart;
};

} // namespace Engine
