#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

/// A picture in memory, on its way to becoming a texture.
struct Bitmap {
    /// Laid out as SDL's BGRA32, which renderers take without converting.
    struct Pixel {
        std::uint8_t b = 0, g = 0, r = 0, a = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    /// Throws for a file that is not a picture.
    static Bitmap Read(const std::filesystem::path& file);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }

    bool IsOpaque() const;
    /// Copies `other` in, its top left at that pixel. It must fit.
    void Paste(const Bitmap& other, int left, int top);
    Bitmap Halved() const;
    /// Gives clear pixels the colour of their visible neighbours. Smoothing mixes the two, so clear black would draw a
    /// dark fringe round everything.
    void BleedColours();
};

} // namespace Engine
