#pragma once

#include <filesystem>

namespace Shardvane::App {

/// share/shardvane beside the running program's folder. Throws when a file that the game ships is not in it.
std::filesystem::path InstalledAssets();

/// Starts the game on the running engine and whichever platform has been installed. Its first scene opens with the
/// next frame.
void Launch();

} // namespace Shardvane::App
