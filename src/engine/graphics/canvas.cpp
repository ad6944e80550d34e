#include "engine/graphics/canvas.h"

#include "engine/core/run_state.h"
#include "engine/graphics/band_workers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <type_traits>

namespace Engine {
namespace {

// What follows runs for every pixel of every sprite. It is quick only when the compiler inlines its small steps, which
// it does not always do on its own, and works on the four channels of a pixel at once.

/// A pixel as one number, as it lies in memory: blue in the lowest byte, then green, red and alpha.
using Word = std::uint32_t;
/// The channels of a pixel in that order, with room for the product of two.
using Channels = std::uint16_t __attribute__((vector_size(8)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));
constexpr SDL_Color kWhite{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};
constexpr std::uint16_t kFull = UINT8_MAX;

[[gnu::always_inline]] inline Word Load(const void* place) {
    Word word;
    std::memcpy(&word, place, sizeof word);
    return word;
}

[[gnu::always_inline]] inline void Store(void* place, Word word) { std::memcpy(place, &word, sizeof word); }

[[gnu::always_inline]] inline Channels Unpack(Word pixel) {
    return __builtin_convertvector(std::bit_cast<Bytes>(pixel), Channels);
}

[[gnu::always_inline]] inline Word Pack(Channels channels) {
    return std::bit_cast<Word>(__builtin_convertvector(channels, Bytes));
}

/// Two pixels side by side.
using Pair = std::uint16_t __attribute__((vector_size(16)));
using PairBytes = std::uint8_t __attribute__((vector_size(8)));
constexpr std::uint64_t kPairAlpha = 0xff000000ff000000;

/// Each divided by 255, for values up to 255 * 255.
template <class Lanes>
[[gnu::always_inline]] inline Lanes Divided(Lanes lanes) {
    return (lanes + 1 + (lanes >> 8)) >> 8;
}

/// `weight` of 256 parts of `second` and the rest of `first`.
[[gnu::always_inline]] inline Channels Mix(Channels first, Channels second, std::uint16_t weight) {
    const auto keep = static_cast<std::uint16_t>(256 - weight);
    return (first * keep + second * weight) >> 8;
}

/// What `pixel` laid over `below` leaves, blended as the renderer's mode says.
template <SDL_BlendMode kMode>
[[gnu::always_inline]] inline Word Over(Channels pixel, Word below) {
    if constexpr (kMode == SDL_BLENDMODE_NONE) {
        return Pack(pixel);
    } else {
        const std::uint16_t alpha = pixel[3];
        if (alpha == 0) return below;
        if constexpr (kMode == SDL_BLENDMODE_BLEND) {
            if (alpha == kFull) return Pack(pixel);
            return Pack(Divided(pixel * alpha + Unpack(below) * static_cast<std::uint16_t>(kFull - alpha)));
        } else {
            // Added, each channel stopping at full, which packing keeps of a channel that is all ones.
            const Channels sum = Unpack(below) + Divided(pixel * alpha);
            return Pack(sum | __builtin_convertvector(sum > kFull, Channels));
        }
    }
}

/// Blends two pixels of a picture, copied as they are, over the two below them: how most sprites are drawn.
[[gnu::always_inline]] inline void BlendPair(const Bitmap::Pixel* pixels, std::uint8_t* out) {
    std::uint64_t two;
    std::memcpy(&two, pixels, sizeof two);
    if ((two & kPairAlpha) == 0) return;
    if ((two & kPairAlpha) == kPairAlpha) {
        std::memcpy(out, &two, sizeof two);
        return;
    }
    std::uint64_t twoBelow;
    std::memcpy(&twoBelow, out, sizeof twoBelow);
    const Pair pixel = __builtin_convertvector(std::bit_cast<PairBytes>(two), Pair);
    const Pair below = __builtin_convertvector(std::bit_cast<PairBytes>(twoBelow), Pair);
    const Pair alpha = __builtin_shufflevector(pixel, pixel, 3, 3, 3, 3, 7, 7, 7, 7);
    const Pair blended = Divided(pixel * alpha + below * (kFull - alpha));
    const auto result = std::bit_cast<std::uint64_t>(__builtin_convertvector(blended, PairBytes));
    std::memcpy(out, &result, sizeof result);
}

/// Reads a picture pixel for pixel.
struct Unscaled {
    const Bitmap::Pixel* topLeft;
    int width;

    struct Row {
        const Bitmap::Pixel* pixels;
        [[gnu::always_inline]] Channels operator()(int x) const { return Unpack(std::bit_cast<Word>(pixels[x])); }
    };
    [[gnu::always_inline]] Row At(int y) const { return {topLeft + static_cast<std::ptrdiff_t>(y) * width}; }
};

/// Reads a picture smoothly, each pixel of the result mixed from the four nearest to where it falls.
template <class Span>
struct Scaled {
    const Bitmap& picture;
    const Span* columns;
    const Span* rows;

    struct Row {
        const Bitmap::Pixel* upper;
        const Bitmap::Pixel* lower;
        const Span* columns;
        std::uint16_t weight;
        [[gnu::always_inline]] Channels operator()(int x) const {
            const Span& column = columns[x];
            const Word upperFirst = std::bit_cast<Word>(upper[column.first]);
            const Word upperSecond = std::bit_cast<Word>(upper[column.second]);
            const Word lowerFirst = std::bit_cast<Word>(lower[column.first]);
            const Word lowerSecond = std::bit_cast<Word>(lower[column.second]);
            // Much of a spark or a glow is clear, and mixing clear pixels gives nothing.
            if ((upperFirst | upperSecond | lowerFirst | lowerSecond) >> 24 == 0) return Channels{};
            return Mix(Mix(Unpack(upperFirst), Unpack(upperSecond), column.weight),
                       Mix(Unpack(lowerFirst), Unpack(lowerSecond), column.weight), weight);
        }
    };
    [[gnu::always_inline]] Row At(int y) const {
        const auto line = [&](int row) {
            return picture.pixels.data() + static_cast<std::ptrdiff_t>(row) * picture.width;
        };
        return {line(rows[y].first), line(rows[y].second), columns, rows[y].weight};
    }
};

/// Reads a picture turned and smoothly, stepping through it in 65536ths of its pixels, and through the copy on the
/// screen in 65536ths of the screen's. Its colours are smoothed as a scaled copy's are, up to its edges, which fade
/// over a pixel of the screen whatever the scale: wider, a copy blown up would blur, and narrower, one shrunk would be
/// ragged.
struct Turned {
    static constexpr int kFraction = 16;
    static constexpr std::int32_t kWhole = 1 << kFraction;
    static constexpr std::int32_t kHalf = kWhole / 2;

    const Bitmap& picture;
    SDL_Rect from;
    /// The size of the copy on the screen.
    std::int32_t width, height;
    /// At the first pixel of the area drawn, and each pixel right and down: where it falls in the picture, and across
    /// and down the copy from its top left corner.
    std::int32_t u, v;
    std::int32_t uRight, vRight;
    std::int32_t uDown, vDown;
    std::int32_t across, down;
    std::int32_t acrossRight, downRight;
    std::int32_t acrossDown, downDown;

    /// Of the pixel whose middle lies `at` along a side of the copy `length` long, the share within it, out of 256.
    [[gnu::always_inline]] static std::int32_t Cover(std::int32_t at, std::int32_t length) {
        return std::clamp(std::min(at, length - at) + kHalf, 0, kWhole) >> (kFraction - 8);
    }

    struct Row {
        const Turned& source;
        std::int32_t u, v;
        std::int32_t across, down;
        [[gnu::always_inline]] Channels operator()(int x) const {
            const std::int32_t atAcross = across + x * source.acrossRight;
            const std::int32_t atDown = down + x * source.downRight;
            if (atAcross <= -kHalf || atDown <= -kHalf || atAcross >= source.width + kHalf ||
                atDown >= source.height + kHalf) {
                return Channels{};
            }
            const SDL_Rect& from = source.from;
            const std::int32_t atU = std::clamp(u + x * source.uRight, 0, (from.w - 1) * kWhole);
            const std::int32_t atV = std::clamp(v + x * source.vRight, 0, (from.h - 1) * kWhole);
            const int left = atU >> kFraction;
            const int top = atV >> kFraction;
            const Bitmap::Pixel* upper = source.picture.pixels.data() +
                                         static_cast<std::ptrdiff_t>(from.y + top) * source.picture.width + from.x +
                                         left;
            // Where the clamp stops at the last pixel, that is all there is to mix.
            const Bitmap::Pixel* lower = top + 1 < from.h ? upper + source.picture.width : upper;
            const int second = left + 1 < from.w ? 1 : 0;
            const auto upperFirst = std::bit_cast<Word>(upper[0]);
            const auto upperSecond = std::bit_cast<Word>(upper[second]);
            const auto lowerFirst = std::bit_cast<Word>(lower[0]);
            const auto lowerSecond = std::bit_cast<Word>(lower[second]);
            if ((upperFirst | upperSecond | lowerFirst | lowerSecond) >> 24 == 0) return Channels{};
            const auto weight = [](std::int32_t at) {
                return static_cast<std::uint16_t>((at >> (kFraction - 8)) & 0xff);
            };
            Channels pixel = Mix(Mix(Unpack(upperFirst), Unpack(upperSecond), weight(atU)),
                                 Mix(Unpack(lowerFirst), Unpack(lowerSecond), weight(atU)), weight(atV));
            if (atAcross < kHalf || atDown < kHalf || atAcross > source.width - kHalf ||
                atDown > source.height - kHalf) {
                const std::int32_t cover = Cover(atAcross, source.width) * Cover(atDown, source.height);
                pixel[3] = static_cast<std::uint16_t>((pixel[3] * cover) >> 16);
            }
            return pixel;
        }
    };
    [[gnu::always_inline]] Row At(int y) const {
        return {*this, u + y * uDown, v + y * vDown, across + y * acrossDown, down + y * downDown};
    }
};

template <SDL_BlendMode kMode, bool kTinted, class Source>
void Paint(std::uint8_t* topLeft, int pitch, SDL_Rect area, SDL_Color tint, const Source& source) {
    const Channels tinting{tint.b, tint.g, tint.r, tint.a};
    for (int y = 0; y < area.h; ++y) {
        const auto row = source.At(y);
        std::uint8_t* out = topLeft + static_cast<std::ptrdiff_t>(y) * pitch;
        int x = 0;
        if constexpr (kMode == SDL_BLENDMODE_BLEND && !kTinted && std::is_same_v<Source, Unscaled>) {
            for (; x + 1 < area.w; x += 2, out += 2 * sizeof(Word)) BlendPair(row.pixels + x, out);
        }
        for (; x < area.w; ++x, out += sizeof(Word)) {
            Channels pixel = row(x);
            if constexpr (kMode != SDL_BLENDMODE_NONE) {
                if (pixel[3] == 0) continue;
            }
            if constexpr (kTinted) pixel = Divided(pixel * tinting);
            Store(out, Over<kMode>(pixel, Load(out)));
        }
    }
}

template <class Source>
void PaintIn(SDL_BlendMode mode, bool tinted, std::uint8_t* topLeft, int pitch, SDL_Rect area, SDL_Color tint,
             const Source& source) {
    const auto paint = [&]<SDL_BlendMode kMode>() {
        if (tinted) {
            Paint<kMode, true>(topLeft, pitch, area, tint, source);
        } else {
            Paint<kMode, false>(topLeft, pitch, area, tint, source);
        }
    };
    switch (mode) {
    case SDL_BLENDMODE_NONE: return paint.template operator()<SDL_BLENDMODE_NONE>();
    case SDL_BLENDMODE_ADD: return paint.template operator()<SDL_BLENDMODE_ADD>();
    default: return paint.template operator()<SDL_BLENDMODE_BLEND>();
    }
}

} // namespace

SDL_Surface* Canvas::Usable(SDL_Surface* surface) {
    const bool laidOut = surface && surface->format->format == SDL_PIXELFORMAT_XRGB8888 && !SDL_MUSTLOCK(surface);
    return laidOut && SDL_BYTEORDER == SDL_LIL_ENDIAN ? surface : nullptr;
}

void Canvas::Copy(std::shared_ptr<const Bitmap> picture, SDL_Rect from, SDL_Rect to, SDL_Color tint,
                  SDL_BlendMode mode) {
    Add({std::move(picture), from, to, {}, tint, mode, std::nullopt}, to);
}

void Canvas::CopyTurned(std::shared_ptr<const Bitmap> picture, SDL_Rect from, SDL_FRect to, float degrees,
                        SDL_Color tint, SDL_BlendMode mode) {
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    // Its turned edges are smoothed into what lies below, and the corners beyond them left alone.
    if (mode == SDL_BLENDMODE_NONE) mode = SDL_BLENDMODE_BLEND;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const float centreX = to.x + to.w / 2;
    const float centreY = to.y + to.h / 2;
    // Half the turned copy's width and height, and a pixel for its smoothed edge.
    const float halfWidth = (std::abs(to.w * cosine) + std::abs(to.h * sine)) / 2 + 1;
    const float halfHeight = (std::abs(to.w * sine) + std::abs(to.h * cosine)) / 2 + 1;
    const auto left = static_cast<int>(std::floor(centreX - halfWidth));
    const auto top = static_cast<int>(std::floor(centreY - halfHeight));
    const SDL_Rect reach{left, top, static_cast<int>(std::ceil(centreX + halfWidth)) - left,
                         static_cast<int>(std::ceil(centreY + halfHeight)) - top};

    // Turned back the other way about the middle, from the screen onto the copy.
    Turning turning{.acrossRight = cosine,
                    .downRight = -sine,
                    .acrossDown = sine,
                    .downDown = cosine,
                    .width = to.w,
                    .height = to.h};
    const float offsetX = 0.5f - centreX;
    const float offsetY = 0.5f - centreY;
    turning.across = cosine * offsetX + sine * offsetY + to.w / 2;
    turning.down = cosine * offsetY - sine * offsetX + to.h / 2;
    Add({std::move(picture), from, reach, {}, tint, mode, turning}, reach);
}

void Canvas::Add(Copying copying, SDL_Rect reach) {
    const SDL_Rect whole{0, 0, _surface.w, _surface.h};
    const SDL_Rect inPicture{0, 0, copying.picture->width, copying.picture->height};
    SDL_Rect visible;
    if (!SDL_IntersectRect(&reach, &_clip, &visible) || !SDL_IntersectRect(&visible, &whole, &copying.seen)) return;
    if (!SDL_IntersectRect(&copying.from, &inPicture, &copying.from)) return;
    _waitingArea += static_cast<long>(copying.seen.w) * copying.seen.h;
    _copies.push_back(std::move(copying));
}

void Canvas::Finish() {
    // Below this, waking the other threads costs more than it saves.
    constexpr long kLeastSharedArea = 64L * 64;
    // More bands than threads, so that where the sprites crowd together no thread is left with most of the work.
    constexpr int kBandsPerThread = 4;

    if (_copies.empty()) return;
    BandWorkers& workers = RunState<BandWorkers>();
    const int threads = _waitingArea < kLeastSharedArea ? 1 : workers.Threads();
    const int bands = threads == 1 ? 1 : threads * kBandsPerThread;
    _scratch.resize(static_cast<std::size_t>(workers.Threads()));
    const auto drawBand = [&](int band, int thread) {
        const int top = _surface.h * band / bands;
        const SDL_Rect rows{0, top, _surface.w, _surface.h * (band + 1) / bands - top};
        for (const Copying& copying : _copies) Draw(copying, rows, _scratch[static_cast<std::size_t>(thread)]);
    };
    if (threads == 1) {
        drawBand(0, 0);
    } else {
        workers.Run(bands, drawBand);
    }
    _copies.clear();
    _waitingArea = 0;
}

void Canvas::Draw(const Copying& copying, SDL_Rect band, Scratch& scratch) const {
    SDL_Rect area;
    if (!SDL_IntersectRect(&copying.seen, &band, &area)) return;
    const Bitmap& picture = *copying.picture;
    const auto& [from, to] = std::pair(copying.from, copying.to);
    std::uint8_t* topLeft = static_cast<std::uint8_t*>(_surface.pixels) +
                            static_cast<std::ptrdiff_t>(area.y) * _surface.pitch +
                            static_cast<std::ptrdiff_t>(area.x) * sizeof(Word);
    const bool tinted = std::bit_cast<Word>(copying.tint) != std::bit_cast<Word>(kWhite);
    if (const std::optional<Turning>& turning = copying.turning) {
        DrawTurned(copying, *turning, area, topLeft, tinted);
        return;
    }
    if (from.w == to.w && from.h == to.h) {
        const auto left = static_cast<std::ptrdiff_t>(from.x + area.x - to.x);
        const auto top = static_cast<std::ptrdiff_t>(from.y + area.y - to.y);
        const Unscaled source{picture.pixels.data() + top * picture.width + left, picture.width};
        if (copying.mode == SDL_BLENDMODE_NONE && !tinted) {
            for (int y = 0; y < area.h; ++y) {
                std::memcpy(topLeft + static_cast<std::ptrdiff_t>(y) * _surface.pitch, source.At(y).pixels,
                            static_cast<std::size_t>(area.w) * sizeof(Word));
            }
            return;
        }
        PaintIn(copying.mode, tinted, topLeft, _surface.pitch, area, copying.tint, source);
        return;
    }
    Spread(scratch.columns, from.x, from.w, to.w, area.x - to.x, area.x - to.x + area.w);
    Spread(scratch.rows, from.y, from.h, to.h, area.y - to.y, area.y - to.y + area.h);
    PaintIn(copying.mode, tinted, topLeft, _surface.pitch, area, copying.tint,
            Scaled<Span>{picture, scratch.columns.data(), scratch.rows.data()});
}

void Canvas::DrawTurned(const Copying& copying, const Turning& turning, SDL_Rect area, std::uint8_t* topLeft,
                        bool tinted) const {
    // From the screen's pixels to the picture's, whose middles lie half a pixel in.
    const float acrossScale = static_cast<float>(copying.from.w) / turning.width;
    const float downScale = static_cast<float>(copying.from.h) / turning.height;
    // In whole steps from the canvas's first pixel, so that every band and every part of the copy that is drawn
    // samples the picture at the same places.
    const auto fixed = [](float value) { return std::llround(value * Turned::kWhole); };
    const auto step = [&](float value) { return static_cast<std::int32_t>(fixed(value)); };
    const auto start = [&](float at, float right, float down) {
        return static_cast<std::int32_t>(fixed(at) + area.x * fixed(right) + area.y * fixed(down));
    };
    const Turned source{
        .picture = *copying.picture,
        .from = copying.from,
        .width = step(turning.width),
        .height = step(turning.height),
        .u = start(turning.across * acrossScale - 0.5f, turning.acrossRight * acrossScale,
                   turning.acrossDown * acrossScale),
        .v = start(turning.down * downScale - 0.5f, turning.downRight * downScale, turning.downDown * downScale),
        .uRight = step(turning.acrossRight * acrossScale),
        .vRight = step(turning.downRight * downScale),
        .uDown = step(turning.acrossDown * acrossScale),
        .vDown = step(turning.downDown * downScale),
        .across = start(turning.across, turning.acrossRight, turning.acrossDown),
        .down = start(turning.down, turning.downRight, turning.downDown),
        .acrossRight = step(turning.acrossRight),
        .downRight = step(turning.downRight),
        .acrossDown = step(turning.acrossDown),
        .downDown = step(turning.downDown),
    };
    PaintIn(copying.mode, tinted, topLeft, _surface.pitch, area, copying.tint, source);
}

void Canvas::Spread(std::vector<Span>& spans, int sourceStart, int sourceLength, int length, int begin, int end) {
    // Where the middle of each pixel of the result falls in the picture, in 65536ths of its pixels.
    constexpr int kFraction = 16;
    const std::int64_t step = (static_cast<std::int64_t>(sourceLength) << kFraction) / length;
    const std::int64_t last = static_cast<std::int64_t>(sourceLength - 1) << kFraction;
    spans.clear();
    for (int pixel = begin; pixel < end; ++pixel) {
        const std::int64_t at = std::clamp<std::int64_t>((2 * pixel + 1) * step / 2 - (1 << (kFraction - 1)), 0, last);
        const auto first = static_cast<int>(at >> kFraction);
        spans.push_back({sourceStart + first, sourceStart + std::min(first + 1, sourceLength - 1),
                         static_cast<std::uint16_t>(at >> (kFraction - 8) & 0xff)});
    }
}

} // namespace Engine
