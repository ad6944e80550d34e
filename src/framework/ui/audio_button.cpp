/*
 * Sends a button's click to the scene's sound manager, which picks the source by type; without a
 * manager the click is silent.
 */
#include "framework/ui/audio_button.h"

#include <stdexcept>

namespace Extensions::Ostrovane::UI {

void AudioButton::OnClick() {
    if (const auto sounds = ButtonsSoundsManager::Instance()) sounds->PlayButton(type);
}

void ButtonsSoundsManager::PlayButton(ButtonSoundType type) {
    switch (type) {
    case ButtonSoundType::Generic: return PlayGeneric();
    case ButtonSoundType::Primary: return PlayStart();
    }
    // Reached only by a value outside the enumeration.
    throw std::out_of_range("type");
}

} // namespace Extensions::Ostrovane::UI
