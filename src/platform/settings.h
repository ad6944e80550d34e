#pragma once

#include "engine/services/device.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

using namespace Engine;

/// What every platform is told when it starts.
struct Settings {
    /// The folder of the saved game. It is made if need be.
    std::filesystem::path data;
    /// The web service. Without one, its stand-in answers.
    std::string host;
    /// In place of the device's own.
    std::optional<SystemLanguage> language;
};

} // namespace Platform
