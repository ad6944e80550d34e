/*
 * Clicking flips the stored flag, redraws the sprite from it, then starts a short sample or
 * silences the one still heard. Enabling the button only redraws, so opening the settings makes no
 * noise.
 */
#include "game/battle/sound/settings_buttons.h"

#include "engine/services/device.h"
#include "framework/data/with_properties.h"
#include "game/battle/sound/sounds_manager.h"

namespace Shardvane::Scenes::GameScene {

void SettingSwitch::OnClick() {
    bool& on = (WithProperties::Common().*_setting).Value;
    on = !on;
    Render();
    // Ends the wait of an earlier sample first. Otherwise, after quick off and on clicks, the old
    // routine's delayed stop would cut the new sample short.
    _sample.Stop();
    if (on) {
        _sample = StartRoutine(PlaySample());
    } else {
        StopSample();
    }
}

void SettingSwitch::OnEnable() {
    BaseButton::OnEnable();
    Render();
}

void SettingSwitch::Render() { SetButtonSprite(WithProperties::Common().*_setting ? active : inactive); }

Routine BackgroundSoundsSettingsButton::PlaySample() {
    SoundsManager::Instance()->background->Play();
    co_await Seconds(2);
    StopSample();
}

void BackgroundSoundsSettingsButton::StopSample() { SoundsManager::Instance()->background->Stop(); }

Routine GameSoundsSettingsButton::PlaySample() {
    // Ten shots 0.2 seconds apart last about two seconds.
    constexpr int kShots = 10;
    for (int shot = 0; shot < kShots; ++shot) {
        SoundsManager::Instance()->mainGun->Play();
        co_await Seconds(0.2f);
    }
}

void GameSoundsSettingsButton::StopSample() { SoundsManager::Instance()->mainGun->Stop(); }

Routine VibroSettingsButton::PlaySample() {
    Device::Get().Vibrate(std::chrono::milliseconds(25));
    co_return;
}

} // namespace Shardvane::Scenes::GameScene
