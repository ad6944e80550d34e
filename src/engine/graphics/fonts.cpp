/*
 * Measures characters and turns them into white pictures whose alpha is their shape. Each call
 * finds the character through the shared Library, which picks a typeface once and remembers it
 * with its metrics at one large size. Advance and CapHeight scale those metrics down, while
 * Rasterise renders at the wanted size and then thickens the result if an outline or the
 * fallback's bold asks for it.
 */
#include "engine/graphics/fonts.h"

#include "engine/core/resources.h"
#include "engine/graphics/sdl_pointer.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <unordered_map>

namespace Engine::Fonts {
namespace {

/// So large that whole pixels are exact enough for any size on the screen.
constexpr int kMeasuringSize = 1024;
/// The Chinese typeface has one weight; thickening it by this share of its size makes the bold.
constexpr float kFallbackBolding = 0.014f;
// White even where clear, so that smoothing between pixels does not darken the edges.
constexpr Bitmap::Pixel kClearWhite{UINT8_MAX, UINT8_MAX, UINT8_MAX, 0};

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

class Typeface {
public:
    Typeface(std::string_view path, std::string_view extension) : _path(path), _extension(extension) { TTF_Init(); }
    Typeface(const Typeface&) = delete;
    ~Typeface() {
        // The font must be closed while the library is still running; the quit undoes this
        // typeface's own TTF_Init.
        _font.reset();
        TTF_Quit();
    }

    bool Has(char32_t code) { return TTF_GlyphIsProvided32(Font(), code) != 0; }

    Metrics Measure(char32_t code, int pixelSize) {
        // The size is stored first, so a font not yet opened opens at it.
        if (std::exchange(_pixelSize, pixelSize) != pixelSize) TTF_SetFontSize(Font(), pixelSize);
        Metrics metrics;
        TTF_GlyphMetrics32(Font(), code, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top,
                           &metrics.advance);
        return metrics;
    }

    GlyphImage Render(char32_t code, int pixelSize, int margin) {
        const Metrics ink = Measure(code, pixelSize);
        // The metrics count upwards and the picture downwards. Ink from 2 to 12 across and from -4
        // to 20 up, with a margin of 1, gives 12 by 26 pixels with the corner at (1, -21).
        GlyphImage image{Bitmap(ink.right - ink.left + 2 * margin, ink.top - ink.bottom + 2 * margin, kClearWhite),
                         Vec2(ink.left - margin, -ink.top - margin)};

        // The library paints a whole line's height, one byte of coverage a pixel, and makes room for any overhang.
        const SurfacePointer line(TTF_RenderGlyph32_Shaded(Font(), code, {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!line) return image;
        // Ink that hangs left of the pen has been shifted to start at column 0, so a negative left
        // must not serve as an offset.
        const int left = std::max(ink.left, 0);
        const int top = std::max(TTF_FontAscent(Font()) - ink.top, 0);
        const auto* coverage = static_cast<const std::uint8_t*>(line->pixels);
        for (int y = 0; y < std::min(ink.top - ink.bottom, line->h - top); ++y) {
            for (int x = 0; x < std::min(ink.right - ink.left, line->w - left); ++x) {
                image.bitmap.At(margin + x, margin + y).a = coverage[(top + y) * line->pitch + left + x];
            }
        }
        return image;
    }

private:
    TTF_Font* Font() {
        if (_font) return _font.get();
        if (const auto file = Resources::FindFile(_path, _extension))
            _font.reset(TTF_OpenFont(file->c_str(), _pixelSize));
        if (!_font) throw std::runtime_error(fmt::format("the font \"{}\" is missing or damaged", _path));
        TTF_SetFontHinting(_font.get(), TTF_HINTING_LIGHT);
        return _font.get();
    }

    std::string_view _path;
    std::string_view _extension;
    SdlPointer<TTF_Font, TTF_CloseFont> _font;
    int _pixelSize = kMeasuringSize;
};

struct Library {
    struct Character {
        Typeface* typeface;
        char32_t code;
        Metrics metrics;
    };

    Typeface regular{"Fonts/Play-Regular", ".ttf"};
    Typeface bold{"Fonts/Play-Bold", ".ttf"};
    Typeface fallback{"Fonts/wqy-microhei", ".ttc"};
    std::unordered_map<char32_t, Character> regularCharacters;
    std::unordered_map<char32_t, Character> boldCharacters;

    const Character& Find(FontWeight weight, char32_t code) {
        auto& known = weight == FontWeight::Bold ? boldCharacters : regularCharacters;
        if (const auto found = known.find(code); found != known.end()) return found->second;

        Typeface& latin = weight == FontWeight::Bold ? bold : regular;
        Character character{&latin, code};
        if (!latin.Has(code)) character = fallback.Has(code) ? Character{&fallback, code} : Character{&latin, U'?'};
        character.metrics = character.typeface->Measure(character.code, kMeasuringSize);
        // A "?" is stored under the code that was asked for, so the typefaces are not searched
        // again. References into an unordered_map survive later insertions, so callers may hold on
        // to the result.
        return known[code] = character;
    }
};

/// Runs a round brush along the edge of the shape, which must leave room for it.
Bitmap Thickened(const Bitmap& shape, float radius) {
    // The brush reads the original and writes to the copy, or else its own dabs would be thickened
    // in turn.
    Bitmap thick = shape;
    const int reach = static_cast<int>(std::ceil(radius));
    const auto isInside = [&shape](int x, int y) {
        return std::min({shape.At(x - 1, y).a, shape.At(x + 1, y).a, shape.At(x, y - 1).a, shape.At(x, y + 1).a}) ==
               UINT8_MAX;
    };
    const auto dab = [&](int x, int y, float brush) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                std::uint8_t& opacity = thick.At(x + dx, y + dy).a;
                // Full up to a pixel short of the brush's radius, then fading: a brush of 2 gives
                // 255 at distance 1 and 149 at the diagonal's 1.41.
                const float covered = Clamp01(brush - glm::length(Vec2(dx, dy)));
                opacity = std::max(opacity, static_cast<std::uint8_t>(covered * UINT8_MAX));
            }
        }
    };
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const float coverage = shape.At(x, y).a;
            // Coverage is tested first: isInside reads the four neighbours, which exist because
            // the margin keeps inked pixels off the border.
            if (coverage > 0 && !isInside(x, y)) dab(x, y, radius + coverage / UINT8_MAX);
        }
    }
    return thick;
}

} // namespace

float Advance(FontWeight weight, char32_t code) {
    return static_cast<float>(RunState<Library>().Find(weight, code).metrics.advance) / kMeasuringSize;
}

float CapHeight(FontWeight weight) {
    return static_cast<float>(RunState<Library>().Find(weight, U'H').metrics.top) / kMeasuringSize;
}

GlyphImage Rasterise(FontWeight weight, char32_t code, int pixelSize, float outline) {
    auto& library = RunState<Library>();
    const Library::Character& character = library.Find(weight, code);
    if (weight == FontWeight::Bold && character.typeface == &library.fallback) {
        outline += kFallbackBolding * static_cast<float>(pixelSize);
    }
    // A margin one pixel beyond the brush's reach keeps the dabs within the bitmap and leaves a
    // clear border: an outline of 1.4 reaches 2 and gets 3.
    GlyphImage image = character.typeface->Render(character.code, pixelSize, static_cast<int>(std::ceil(outline)) + 1);
    if (outline > 0) image.bitmap = Thickened(image.bitmap, outline);
    return image;
}

} // namespace Engine::Fonts
