#include "engine/graphics/canvas.h"
#include "engine/graphics/sdl_pointer.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace Engine {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

/// Every colour and opacity somewhere, with clear and solid pixels among them.
std::shared_ptr<const Bitmap> Gradient(int width, int height) {
    auto picture = std::make_shared<Bitmap>(width, height, Bitmap::Pixel{});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto byte = [](int value) { return static_cast<std::uint8_t>(value & 0xff); };
            const std::uint8_t alpha = x % 5 == 0 ? 0 : x % 5 == 1 ? 255 : byte(x * 37 + y * 11);
            picture->At(x, y) = {byte(x * 9), byte(y * 13), byte(x * y), alpha};
        }
    }
    return picture;
}

/// Opaque, each channel changing by a few levels a pixel, so that where two ways of smoothing sample it a little
/// apart they still agree closely.
std::shared_ptr<const Bitmap> Smooth(int width, int height) {
    auto picture = std::make_shared<Bitmap>(width, height, Bitmap::Pixel{});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
            picture->At(x, y) = {byte(x * 6), byte(y * 8), byte(255 - x * 3 - y * 3), 255};
        }
    }
    return picture;
}

/// A surface of the kind that the software renderer draws on, with something under what is copied.
SurfacePointer Backdrop(int width, int height) {
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int i = 0; i < width * height; ++i) pixels[i] = 0xff000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    return surface;
}

/// The largest difference of any channel of any pixel.
int Difference(const SDL_Surface& first, const SDL_Surface& second) {
    int most = 0;
    const auto* a = static_cast<const std::uint8_t*>(first.pixels);
    const auto* b = static_cast<const std::uint8_t*>(second.pixels);
    for (int y = 0; y < first.h; ++y) {
        for (int x = 0; x < first.w * 4; ++x) {
            if (x % 4 == 3) continue; // no alpha on the screen
            const int at = y * first.pitch + x;
            most = std::max(most, std::abs(a[at] - b[at]));
        }
    }
    return most;
}

/// Draws on `surface` with SDL's own software renderer, smoothing, blending and tinting the picture as the canvas
/// would; `copy` lays the picture's texture down.
void DrawWithSdl(SDL_Surface& surface, const Bitmap& picture, SDL_BlendMode mode, SDL_Color tint,
                 const std::function<void(SDL_Renderer*, SDL_Texture*)>& copy) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(&surface);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
    SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.Pitch());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    copy(renderer, texture);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer); // and its texture with it
}

struct Case {
    const char* name;
    SDL_BlendMode mode;
    SDL_Color tint;
    SDL_Rect from;
    SDL_Rect to;
    SDL_Rect clip;
    /// In levels of a channel: blending and smoothing round a little differently.
    int tolerance;
};

using CanvasTest = Testing::EngineTest;

TEST_F(CanvasTest, CopiesAsTheSoftwareRendererDoes) {
    constexpr SDL_Rect kAll{0, 0, 400, 400};
    const Case cases[] = {
        {"blended", SDL_BLENDMODE_BLEND, kWhite, {0, 0, 40, 30}, {10, 20, 40, 30}, kAll, 2},
        {"blended and tinted", SDL_BLENDMODE_BLEND, {200, 90, 255, 120}, {0, 0, 40, 30}, {10, 20, 40, 30}, kAll, 1},
        {"added", SDL_BLENDMODE_ADD, kWhite, {0, 0, 40, 30}, {10, 20, 40, 30}, kAll, 1},
        {"added and tinted", SDL_BLENDMODE_ADD, {90, 255, 30, 200}, {0, 0, 40, 30}, {10, 20, 40, 30}, kAll, 1},
        {"solid", SDL_BLENDMODE_NONE, kWhite, {0, 0, 40, 30}, {10, 20, 40, 30}, kAll, 0},
        {"a part, half off the edge", SDL_BLENDMODE_BLEND, kWhite, {5, 4, 30, 20}, {-15, 390, 30, 20}, kAll, 2},
        {"clipped", SDL_BLENDMODE_ADD, kWhite, {0, 0, 40, 30}, {10, 20, 40, 30}, {20, 25, 12, 9}, 1},
        {"shrunk", SDL_BLENDMODE_BLEND, kWhite, {0, 0, 40, 30}, {10, 20, 27, 19}, kAll, 8},
        {"grown, tinted and large enough to share",
         SDL_BLENDMODE_ADD,
         {255, 128, 64, 255},
         {0, 0, 40, 30},
         {0, 0, 400, 300},
         kAll,
         8},
    };
    const auto picture = Gradient(40, 30);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const SurfacePointer expected = Backdrop(kAll.w, kAll.h);
        const SurfacePointer drawn = Backdrop(kAll.w, kAll.h);
        DrawWithSdl(*expected, *picture, test.mode, test.tint, [&](SDL_Renderer* renderer, SDL_Texture* texture) {
            SDL_RenderSetClipRect(renderer, &test.clip);
            SDL_RenderCopy(renderer, texture, &test.from, &test.to);
        });
        Canvas canvas(*Canvas::Usable(drawn.get()));
        canvas.SetClip(test.clip);
        canvas.Copy(picture, test.from, test.to, test.tint, test.mode);
        canvas.Finish();
        EXPECT_LE(Difference(*expected, *drawn), test.tolerance);
    }
}

/// The largest differences of any channel of any pixel that lies a pixel and a half or more inside the turned copy
/// of `to`, and of any that lies as far beyond it; only its edges may differ more.
struct Differences {
    int inside = 0;
    int beyond = 0;
};

Differences DifferencesAround(const SDL_Surface& first, const SDL_Surface& second, SDL_FRect to, float degrees) {
    constexpr float kEdge = 1.5f;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float centreX = to.x + to.w / 2;
    const float centreY = to.y + to.h / 2;
    Differences most;
    for (int y = 0; y < first.h; ++y) {
        for (int x = 0; x < first.w; ++x) {
            const float offsetX = static_cast<float>(x) + 0.5f - centreX;
            const float offsetY = static_cast<float>(y) + 0.5f - centreY;
            const float across = std::abs(std::cos(radians) * offsetX + std::sin(radians) * offsetY) - to.w / 2;
            const float down = std::abs(std::cos(radians) * offsetY - std::sin(radians) * offsetX) - to.h / 2;
            const bool inside = across < -kEdge && down < -kEdge;
            if (!inside && across < kEdge && down < kEdge) continue;
            int& kept = inside ? most.inside : most.beyond;
            for (int channel = 0; channel < 3; ++channel) {
                const int at = y * first.pitch + x * 4 + channel;
                kept = std::max(kept, std::abs(static_cast<const std::uint8_t*>(first.pixels)[at] -
                                               static_cast<const std::uint8_t*>(second.pixels)[at]));
            }
        }
    }
    return most;
}

TEST_F(CanvasTest, TurnsCopiesAsTheSoftwareRendererDoes) {
    struct Turn {
        float degrees;
        SDL_Rect from;
        SDL_Rect to;
        SDL_BlendMode mode;
        int tolerance;
    };
    // Square angles land on whole pixels and match but for rounding, clear and solid pixels and all. Other angles
    // are smoothed a little differently, so those turn a smooth picture and compare inside the edges. Beyond the
    // edges nothing changes, also where a small part is blown up many times: its edges stay as sharp as the others.
    const Turn turns[] = {
        {0, {0, 0, 40, 30}, {20, 30, 40, 30}, SDL_BLENDMODE_BLEND, 2},
        {90, {0, 0, 40, 30}, {20, 30, 40, 30}, SDL_BLENDMODE_BLEND, 2},
        {180, {0, 0, 40, 30}, {20, 30, 40, 30}, SDL_BLENDMODE_ADD, 1},
        {270, {0, 0, 40, 30}, {21, 30, 40, 30}, SDL_BLENDMODE_BLEND, 2},
        {30, {0, 0, 40, 30}, {30, 30, 80, 60}, SDL_BLENDMODE_BLEND, 8},
        {-115, {0, 0, 40, 30}, {30, 30, 80, 60}, SDL_BLENDMODE_ADD, 8},
        {20, {10, 8, 8, 6}, {30, 30, 80, 60}, SDL_BLENDMODE_BLEND, 8},
    };
    for (const Turn& turn : turns) {
        const auto picture = std::fmod(turn.degrees, 90.0f) == 0 ? Gradient(40, 30) : Smooth(40, 30);
        SCOPED_TRACE(fmt::format("{} degrees, from {} pixels across", turn.degrees, turn.from.w));
        const SurfacePointer expected = Backdrop(140, 120);
        const SurfacePointer drawn = Backdrop(140, 120);
        DrawWithSdl(*expected, *picture, turn.mode, kWhite, [&](SDL_Renderer* renderer, SDL_Texture* texture) {
            SDL_RenderCopyEx(renderer, texture, &turn.from, &turn.to, turn.degrees, nullptr, SDL_FLIP_NONE);
        });
        Canvas canvas(*Canvas::Usable(drawn.get()));
        const SDL_FRect to{static_cast<float>(turn.to.x), static_cast<float>(turn.to.y), static_cast<float>(turn.to.w),
                           static_cast<float>(turn.to.h)};
        canvas.CopyTurned(picture, turn.from, to, turn.degrees, kWhite, turn.mode);
        canvas.Finish();
        const Differences differences = DifferencesAround(*expected, *drawn, to, turn.degrees);
        EXPECT_LE(differences.inside, turn.tolerance);
        EXPECT_EQ(differences.beyond, 0);
    }
}

TEST_F(CanvasTest, AnOpaqueTurnedCopyLeavesItsCornersAlone) {
    const SurfacePointer drawn = Backdrop(140, 120);
    const SurfacePointer untouched = Backdrop(140, 120);
    Canvas canvas(*Canvas::Usable(drawn.get()));
    canvas.CopyTurned(Smooth(40, 30), {0, 0, 40, 30}, {30, 30, 80, 60}, 40, kWhite, SDL_BLENDMODE_NONE);
    canvas.Finish();
    const auto* pixels = static_cast<const std::uint32_t*>(drawn->pixels);
    const auto* before = static_cast<const std::uint32_t*>(untouched->pixels);
    // The corners of the square around the turned copy, and its middle.
    EXPECT_EQ(pixels[32 * 140 + 32], before[32 * 140 + 32]);
    EXPECT_EQ(pixels[88 * 140 + 108], before[88 * 140 + 108]);
    EXPECT_NE(pixels[60 * 140 + 70], before[60 * 140 + 70]);
}

/// Bands and clips split a turned copy into parts, each drawn on its own: the seams between them must not show.
TEST_F(CanvasTest, ATurnedCopyDrawnInPartsIsTheSameAsOneDrawnWhole) {
    const auto picture = Gradient(40, 30);
    const SDL_FRect to{23.3f, 17.8f, 151.7f, 113.2f};
    const SurfacePointer whole = Backdrop(200, 160);
    const SurfacePointer inParts = Backdrop(200, 160);
    {
        Canvas canvas(*Canvas::Usable(whole.get()));
        canvas.CopyTurned(picture, {0, 0, 40, 30}, to, 23.5f, kWhite, SDL_BLENDMODE_BLEND);
        canvas.Finish();
    }
    Canvas canvas(*Canvas::Usable(inParts.get()));
    for (const SDL_Rect part : {SDL_Rect{0, 0, 200, 61}, SDL_Rect{0, 61, 97, 99}, SDL_Rect{97, 61, 103, 99}}) {
        canvas.SetClip(part);
        canvas.CopyTurned(picture, {0, 0, 40, 30}, to, 23.5f, kWhite, SDL_BLENDMODE_BLEND);
        canvas.Finish();
    }
    EXPECT_EQ(Difference(*whole, *inParts), 0);
}

TEST_F(CanvasTest, LaterCopiesLieOverEarlierOnesInEveryBand) {
    const SurfacePointer drawn = Backdrop(300, 300);
    Canvas canvas(*Canvas::Usable(drawn.get()));
    auto red = std::make_shared<Bitmap>(1, 1, Bitmap::Pixel{.r = 255, .a = 255});
    auto blue = std::make_shared<Bitmap>(1, 1, Bitmap::Pixel{.b = 255, .a = 255});
    canvas.Copy(red, {0, 0, 1, 1}, {0, 0, 300, 300}, kWhite, SDL_BLENDMODE_BLEND);
    canvas.Copy(blue, {0, 0, 1, 1}, {0, 0, 300, 300}, kWhite, SDL_BLENDMODE_BLEND);
    canvas.Copy(red, {0, 0, 1, 1}, {100, 100, 100, 100}, kWhite, SDL_BLENDMODE_BLEND);
    red.reset(); // the canvas keeps what it has yet to draw
    canvas.Finish();

    const auto at = [&](int x, int y) {
        return static_cast<const std::uint32_t*>(drawn->pixels)[y * 300 + x] & 0xffffff;
    };
    for (int y = 0; y < 300; y += 7) {
        for (int x = 0; x < 300; x += 7) {
            const bool inside = x >= 100 && x < 200 && y >= 100 && y < 200;
            ASSERT_EQ(at(x, y), inside ? 0xff0000u : 0x0000ffu) << fmt::format("at {}, {}", x, y);
        }
    }
}

} // namespace
} // namespace Engine
