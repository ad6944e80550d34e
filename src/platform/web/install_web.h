#pragma once

#include <filesystem>
#include <string>

namespace Platform {

/// Installs the HTTP client: a real one for a host, and otherwise the stand-in, which keeps its scores in the folder.
/// With it come the stand-ins for the platform's player account and for the consent dialog.
void InstallWeb(const std::filesystem::path& dataFolder, const std::string& host, bool offline = false);

} // namespace Platform
