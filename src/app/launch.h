#pragma once

#include <filesystem>

namespace Shardvane::App {

/// share/shardvane beside the running program's folder.
std::filesystem::path InstalledAssets();

/// Throws when a file that the game ships is missing, or its configuration cannot be read. No engine may be running.
void CheckInstallation();

/// Starts the game on the running engine and whichever platform has been installed. Its first scene opens with the
/// next frame.
void Launch();

} // namespace Shardvane::App
