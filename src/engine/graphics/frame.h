#pragma once

#include <filesystem>

namespace Engine {

/// Draws every live drawable and shows the result. Does nothing without a display.
void PresentFrame();

/// Draws the game as it stands into an RGB PNG of the display's size. Throws when there is no display or the file
/// cannot be written.
void Screenshot(const std::filesystem::path& file);

} // namespace Engine
