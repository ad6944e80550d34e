#pragma once

#include <filesystem>
#include <string>

namespace Platform {

/// Installs the HTTP client: a real one for a host, and otherwise the stand-in, which keeps its scores in the folder.
void InstallWeb(const std::filesystem::path& dataFolder, const std::string& host, bool offline = false);

} // namespace Platform
