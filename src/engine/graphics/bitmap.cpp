/*
 * Loads pictures into BGRA pixels and prepares them for smooth drawing. Halving and colour
 * bleeding both rest on one average that weighs colour by alpha, so clear pixels never tint their
 * neighbours.
 */
#include "engine/graphics/bitmap.h"

#include "engine/graphics/sdl_pointer.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

/// The mean of a block of pixels, in which each colour counts as much as it is seen. The block may overhang.
Bitmap::Pixel Mean(const Bitmap& bitmap, int left, int top, int side) {
    int b = 0, g = 0, r = 0, a = 0, count = 0;
    for (int y = std::max(top, 0); y < std::min(top + side, bitmap.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + side, bitmap.width); ++x) {
            const Bitmap::Pixel pixel = bitmap.At(x, y);
            b += pixel.b * pixel.a;
            g += pixel.g * pixel.a;
            r += pixel.r * pixel.a;
            a += pixel.a;
            ++count;
        }
    }
    // Nothing visible here, and dividing by the alpha sum would fail.
    if (a == 0) return {};
    const auto share = [](int sum, int weight) { return static_cast<std::uint8_t>((sum + weight / 2) / weight); };
    // One opaque red pixel among three clear ones keeps red at 255, while alpha becomes (255 + 2)
    // / 4 = 64.
    return {share(b, a), share(g, a), share(r, a), share(a, count)};
}

} // namespace

Bitmap Bitmap::Read(const std::filesystem::path& file) {
    SurfacePointer surface(IMG_Load(file.c_str()));
    // A failed conversion leaves the pointer null too, so the check below covers both steps.
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_BGRA32, 0));
    if (!surface) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), SDL_GetError()));

    Bitmap bitmap(surface->w, surface->h, {});
    // Goes through SDL because the surface's rows may be padded, while the bitmap's are not.
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_BGRA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_BGRA32, bitmap.pixels.data(), bitmap.Pitch());
    return bitmap;
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == UINT8_MAX; });
}

void Bitmap::Paste(const Bitmap& other, int left, int top) {
    for (int y = 0; y < other.height; ++y) {
        const auto row = other.pixels.begin() + static_cast<std::ptrdiff_t>(y) * other.width;
        std::copy(row, row + other.width, pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * width + left);
    }
}

Bitmap Bitmap::Halved() const {
    // Rounds up: a width of 5 gives 3, and the last column averages only the pixels that exist.
    Bitmap half((width + 1) / 2, (height + 1) / 2, {});
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) half.At(x, y) = Mean(*this, 2 * x, 2 * y, 2);
    }
    return half;
}

void Bitmap::BleedColours() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a != 0) continue;
            const Pixel around = Mean(*this, x - 1, y - 1, 3);
            // Alpha stays 0, so a pixel filled here has no weight in later averages and colour
            // spreads one pixel only.
            At(x, y) = {around.b, around.g, around.r, 0};
        }
    }
}

} // namespace Engine
