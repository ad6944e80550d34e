/*
 * The base class owns the whole click, from flipping the flag to running the sample, and each
 * subclass supplies just the flag and what its sample does.
 */
#pragma once

#include "framework/data/common_properties.h"
#include "framework/ui/base_button.h"
#include "game/game.h"

namespace Shardvane::Scenes::GameScene {

/// Toggles one of the player's settings, and gives a taste of what it has switched on.
class SettingSwitch : public BaseButton {
public:
    Sprite active, inactive;

    void OnClick() final;

protected:
    explicit SettingSwitch(CloudBool CommonProperties::*setting) : _setting(setting) {}

private:
    void OnEnable() final;

    virtual Routine PlaySample() = 0;
    // Empty by default, for a sample that ends by itself: the vibration is one short pulse with
    // nothing to silence.
    virtual void StopSample() {}
    void Render();

    // Names a member, not an object: the flag is looked up in `WithProperties::Common()` at each
    // use.
    CloudBool CommonProperties::*_setting;
    // The latest sample, kept so that the next click can cancel it.
    RoutineHandle _sample;
};

class BackgroundSoundsSettingsButton final : public SettingSwitch {
public:
    BackgroundSoundsSettingsButton() : SettingSwitch(&CommonProperties::BackgroundSoundsSettingEnabled) {}

private:
    Routine PlaySample() override;
    void StopSample() override;
};

class GameSoundsSettingsButton final : public SettingSwitch {
public:
    GameSoundsSettingsButton() : SettingSwitch(&CommonProperties::GameSoundsSettingEnabled) {}

private:
    Routine PlaySample() override;
    void StopSample() override;
};

class VibroSettingsButton final : public SettingSwitch {
public:
    VibroSettingsButton() : SettingSwitch(&CommonProperties::VibroSettingEnabled) {}

private:
    Routine PlaySample() override;
};

} // namespace Shardvane::Scenes::GameScene
