#pragma once

#include "platform/settings.h"

namespace Platform {

/// What the desktop and a headless run share as a device. What would reach the outside world goes to the journal.
class LocalDevice : public Device {
public:
    LocalDevice(std::filesystem::path data, SystemLanguage language);

    std::string UniqueIdentifier() const override { return _identifier; }
    std::string PlatformName() const override { return "Linux"; }
    SystemLanguage Language() const override { return _language; }
    bool IsEditor() const override { return editor; }
    bool IsNetworkReachable() const override { return networkReachable; }
    std::filesystem::path TemporaryCachePath() const override;

    void OpenUrl(std::string_view url) override;
    void Vibrate(std::chrono::milliseconds duration) override;
    void KeepScreenAwake() override {}

    bool editor = false;
    bool networkReachable = true;

private:
    std::filesystem::path _data;
    std::string _identifier;
    SystemLanguage _language;
};

} // namespace Platform
