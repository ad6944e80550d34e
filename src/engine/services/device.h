#pragma once

#include "engine/services/service.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// clang-format off
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};
// clang-format on

/// The machine that the game runs on.
class Device : public Service<Device> {
public:
    /// The same at every start of this installation.
    virtual std::string UniqueIdentifier() const = 0;
    virtual std::string PlatformName() const = 0;
    virtual SystemLanguage Language() const = 0;
    /// Inside a development environment rather than on a player's device.
    virtual bool IsEditor() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual std::filesystem::path TemporaryCachePath() const = 0;

    virtual void OpenUrl(std::string_view url) = 0;
    virtual void Vibrate(std::chrono::milliseconds duration) = 0;
    virtual void KeepScreenAwake() = 0;
};

} // namespace Engine
