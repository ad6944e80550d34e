#pragma once

#include "engine/audio/audio_source.h"
#include "framework/ui/base_button.h"

namespace Extensions::Ostrovane::UI {

enum class ButtonSoundType { Generic, Primary };

/// Gives a button its click sound, in a scene that has a `ButtonsSoundsManager`.
class AudioButton final : public BaseButton {
public:
    explicit AudioButton(ButtonSoundType sound = ButtonSoundType::Generic) : type(sound) {}

    ButtonSoundType type;

    void OnClick() override;
};

namespace Settings {

/// Plays the clicks of all of a scene's buttons, so that a button which hides itself is still heard.
class ButtonsSoundsManager final : public Component, public Singleton<ButtonsSoundsManager> {
public:
    Handle<AudioSource> buttonClick;
    Handle<AudioSource> startButtonClick;

    void PlayButton(ButtonSoundType type);
    void PlayStart() { startButtonClick->Play(); }
    void PlayGeneric() { buttonClick->Play(); }

private:
    void OnCreate() override { BecomeInstance(); }
};

} // namespace Settings

using Settings::ButtonsSoundsManager;

} // namespace Extensions::Ostrovane::UI
