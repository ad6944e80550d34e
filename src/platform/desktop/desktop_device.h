#pragma once

#include "platform/local_device.h"

namespace Platform {

/// The player's computer. It speaks the language of the locale unless the settings name another.
class DesktopDevice final : public LocalDevice {
public:
    explicit DesktopDevice(const Settings& settings);

    void OpenUrl(std::string_view url) override;
    void KeepScreenAwake() override;
};

/// From the two parts of a locale such as zh_TW.
SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country);

/// The game's folder in the user's XDG data folder. Throws when the environment names no home.
std::filesystem::path UserDataFolder();

} // namespace Platform
