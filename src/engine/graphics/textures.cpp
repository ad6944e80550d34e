/*
 * Keeps, for each sprite, its picture at several halved sizes, with turned, resized and cut copies
 * made on demand. `For` comes first in each of the other lookups: it makes the upright texture of
 * the right level through `Read`, which takes a prepared picture or decodes the file, and
 * `Upload`, which keeps pixels or fills a renderer's texture. The copies are then made from the
 * same level. Work that may throw runs inside `Guarded`, and a texture left empty by it is
 * reported as null.
 */
#include "engine/graphics/textures.h"

#include "engine/core/log.h"
#include "engine/graphics/batch.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/sdl_pointer.h"

#include <SDL.h>

#include <glm/vec4.hpp>

#include <algorithm>
#include <numbers>

namespace Engine {
namespace {

/// Mixes the four pixels nearest to a point, in pixels from the top left corner; beyond the edges all is clear.
Bitmap::Pixel Sample(const Bitmap& picture, Vec2 point) {
    const Vec2 corner = glm::floor(point);
    // The weights follow from the distance: at x = 2.25, column 2 counts for 0.75 and column 3 for
    // 0.25. Whole coordinates are pixel centres here, which is why `Turn` subtracts a half.
    const Vec2 weight = point - corner;
    glm::vec4 sum(0.0f); // colours weighted by their opacity, and the opacity
    for (int dy = 0; dy <= 1; ++dy) {
        for (int dx = 0; dx <= 1; ++dx) {
            const int x = static_cast<int>(corner.x) + dx;
            const int y = static_cast<int>(corner.y) + dy;
            if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
            const Bitmap::Pixel pixel = picture.At(x, y);
            // Weighting by opacity keeps the hidden colour of clear pixels out of the mix: half
            // opaque red and half clear gives pure red at alpha 128, not a darker red.
            const float share = (dx ? weight.x : 1 - weight.x) * (dy ? weight.y : 1 - weight.y) * pixel.a;
            sum += glm::vec4(pixel.r, pixel.g, pixel.b, UINT8_MAX) * share;
        }
    }
    // Nothing visible nearby; the divisions below would be by zero.
    if (sum.a <= 0) return {};
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
    };
    return {byte(sum.b / sum.a * UINT8_MAX), byte(sum.g / sum.a * UINT8_MAX), byte(sum.r / sum.a * UINT8_MAX),
            byte(sum.a / UINT8_MAX)};
}

/// Turned clockwise on the screen about its centre, smoothly, onto a canvas that holds all of it.
Bitmap Turn(const Bitmap& picture, float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const Vec2 size(picture.width, picture.height);
    // A pixel of margin each way for the smoothed edge.
    const auto side = [](float extent) { return static_cast<int>(std::ceil(extent - 0.01f)) + 2; };
    Bitmap turned(side(std::abs(size.x * cosine) + std::abs(size.y * sine)),
                  side(std::abs(size.x * sine) + std::abs(size.y * cosine)), {});
    const Vec2 from = size / 2.0f;
    const Vec2 to = Vec2(turned.width, turned.height) / 2.0f;
    for (int y = 0; y < turned.height; ++y) {
        for (int x = 0; x < turned.width; ++x) {
            const Vec2 offset = Vec2(x + 0.5f, y + 0.5f) - to;
            // Goes backwards from each pixel of the result to its source, so no holes appear. At a
            // quarter turn, the offset (1, 0) reads (0, -1): what was above the centre ends up to
            // its right.
            const Vec2 back(cosine * offset.x + sine * offset.y, cosine * offset.y - sine * offset.x);
            turned.At(x, y) = Sample(picture, back + from - 0.5f);
        }
    }
    turned.BleedColours();
    return turned;
}

/// The pixels of `area` of the picture smoothly resized to `cover`, as the canvas scales it, and tinted.
Bitmap CutOut(const std::shared_ptr<const Bitmap>& picture, SDL_Rect cover, SDL_Rect area, SDL_Color tint) {
    Bitmap cut(area.w, area.h, {});
    // The surface borrows the pixels of `cut` instead of owning any, so the canvas draws straight
    // into the result, and `cut` must not be resized while it is in use.
    const SurfacePointer pixels(
        SDL_CreateRGBSurfaceWithFormatFrom(cut.pixels.data(), area.w, area.h, 32, cut.Pitch(), SDL_PIXELFORMAT_BGRA32));
    if (!pixels) throw std::runtime_error(fmt::format("cannot resize a picture: {}", SDL_GetError()));
    Canvas canvas(*pixels);
    // Shifting by the area's corner brings the wanted part to the origin: a cover starting at x =
    // -100 with an area from 0 to 50 yields columns 100 to 149 of the resized picture. Without
    // blending, the picture's own alpha is written as it is.
    canvas.Copy(picture, {0, 0, picture->width, picture->height},
                {cover.x - area.x, cover.y - area.y, cover.w, cover.h}, tint, SDL_BLENDMODE_NONE);
    canvas.Finish();
    return cut;
}

Bitmap Resized(const std::shared_ptr<const Bitmap>& picture, glm::ivec2 size) {
    const SDL_Rect whole{0, 0, size.x, size.y};
    return CutOut(picture, whole, whole, {UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX});
}

void Mirror(Bitmap& bitmap, glm::bvec2 mirrored) {
    for (int y = 0; mirrored.x && y < bitmap.height; ++y) {
        const auto row = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width;
        std::reverse(row, row + bitmap.width);
    }
    // Stops at half the height, or the rows would be swapped back again; the middle row of an odd
    // height stays.
    for (int y = 0; mirrored.y && y < bitmap.height / 2; ++y) {
        const auto top = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width;
        const auto bottom = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(bitmap.height - 1 - y) * bitmap.width;
        std::swap_ranges(top, top + bitmap.width, bottom);
    }
}

bool IsSame(const Rect& one, const Rect& other) { return one.min == other.min && one.max == other.max; }

} // namespace

Textures& Textures::Of(Display& display) {
    auto& textures = RunState<Textures>();
    if (textures._display.Get() != &display) {
        // A different display means a different renderer, which owned the old textures, so they
        // are forgotten here and not destroyed. The reset also clears `_display`, so it has to
        // come before the assignment.
        textures = {};
        textures._display = display;
    }
    return textures;
}

void Textures::Unload(Sprite sprite) {
    auto& textures = RunState<Textures>();
    if (!textures._display || sprite._source->index >= textures._sprites.size()) return;
    // Taking the whole entry out also clears `damaged`, so a file that failed is tried again at
    // its next drawing. Kept pixels go with `levels`, but native textures need destroying one by
    // one; a new kind of texture in `Levels` needs its own loop here. The sprite must not be
    // empty.
    const Levels levels = std::exchange(textures._sprites[sprite._source->index], {});
    for (const Texture& texture : levels.textures) {
        if (texture.native) SDL_DestroyTexture(texture.native);
    }
    if (levels.sized.native) SDL_DestroyTexture(levels.sized.native);
    for (const Levels::Cutting& cut : levels.cuts) {
        if (cut.texture.native) SDL_DestroyTexture(cut.texture.native);
    }
    for (const std::vector<Texture>& turns : levels.turned) {
        for (const Texture& texture : turns) {
            if (texture.native) SDL_DestroyTexture(texture.native);
        }
    }
}

bool Textures::IsDecoded(Sprite sprite) {
    const auto& textures = RunState<Textures>();
    if (!textures._display || sprite._source->index >= textures._sprites.size()) return false;
    return std::ranges::any_of(textures._sprites[sprite._source->index].textures,
                               [](const Texture& texture) { return static_cast<bool>(texture); });
}

std::size_t Textures::LevelOf(float shrink) {
    // Smoothing looks at two pixels each way, so it begins to skip some as the shrink nears 2.
    constexpr float kGreatestShrink = 1.75f;
    std::size_t level = 0;
    // A shrink of 5 becomes 2.5 and then 1.25, so level 2, a quarter of the size, is used. The
    // last level serves any greater shrink.
    for (; shrink > kGreatestShrink && level + 1 < kLevels; shrink /= 2) ++level;
    return level;
}

Textures::Levels& Textures::LevelsOf(Sprite sprite) {
    const std::size_t index = sprite._source->index;
    // Growing moves the entries, so a pointer that a lookup returned holds only until a sprite
    // with a higher index is asked for. The other lookups can keep what `For` gave them, as it has
    // already grown the vector far enough for the same sprite.
    if (index >= _sprites.size()) _sprites.resize(index + 1);
    return _sprites[index];
}

const Texture* Textures::For(Sprite sprite, float shrink) {
    const std::size_t level = LevelOf(shrink);
    Levels& levels = LevelsOf(sprite);
    Texture& texture = levels.textures[level];
    if (!texture && !levels.damaged) {
        Guarded([&] { texture = Upload(Read(sprite, level)); });
        // Remembered so that a broken file is not read again for every frame. One failure stops
        // the making of further levels too, while those already made are still returned.
        levels.damaged = !texture;
    }
    return texture ? &texture : nullptr;
}

const Texture* Textures::Turned(Sprite sprite, float shrink, int step) {
    const Texture* upright = For(sprite, shrink);
    if (!upright || upright->size.x > kLargestTurned || upright->size.y > kLargestTurned) return nullptr;

    const std::size_t level = LevelOf(shrink);
    Levels& levels = LevelsOf(sprite);
    std::vector<Texture>& turns = levels.turned[level];
    if (turns.empty()) turns.resize(kTurns);
    // Any step will do, negative ones included: -1 becomes 127. The angle below uses the step as
    // given, since whole turns make no difference.
    Texture& texture = turns[static_cast<std::size_t>(((step % kTurns) + kTurns) % kTurns)];
    if (!texture) {
        Guarded([&] {
            std::optional<Bitmap>& picture = levels.bitmaps[level];
            // Kept for the other steps, each of which would otherwise decode the file anew.
            if (!picture) picture = Read(sprite, level);
            texture = Upload(Turn(*picture, 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kTurns));
        });
    }
    return texture ? &texture : nullptr;
}

const Texture* Textures::Sized(Sprite sprite, float shrink, glm::ivec2 size) {
    const Texture* original = For(sprite, shrink);
    if (!original || !original->picture) return nullptr;

    const std::size_t level = LevelOf(shrink);
    Levels& levels = LevelsOf(sprite);
    // A new size is only noted the first time, so a picture whose size changes in every frame is
    // never resized in vain. The second request in a row for the same size and level makes the
    // copy.
    if (levels.sizedLevel != level || levels.sizeAsked != size) {
        if (levels.sized.native) SDL_DestroyTexture(levels.sized.native);
        levels.sized = {};
        levels.sizedLevel = level;
        levels.sizeAsked = size;
        return nullptr;
    }
    if (!levels.sized) Guarded([&] { levels.sized = Upload(Resized(original->picture, size)); });
    return levels.sized ? &levels.sized : nullptr;
}

const Texture* Textures::Cut(Sprite sprite, float shrink, Rect cover, Rect area, float brightness,
                             glm::bvec2 mirrored) {
    const Texture* original = For(sprite, shrink);
    if (!original || !original->picture) return nullptr;

    const std::size_t level = LevelOf(shrink);
    Levels& levels = LevelsOf(sprite);
    for (const Levels::Cutting& cut : levels.cuts) {
        // Testing the texture first passes over slots that are empty or whose making failed, so a
        // failed cut is tried again.
        if (cut.texture && cut.level == level && IsSame(cut.cover, cover) && IsSame(cut.area, area) &&
            cut.brightness == brightness && cut.mirrored == mirrored) {
            return &cut.texture;
        }
    }
    // The slots are reused in a ring, after 7 comes 0, so the oldest cut gives way, even if it was
    // used a moment ago. A pointer to it then shows the new cut.
    Levels::Cutting& cut = levels.cuts[std::exchange(levels.nextCut, (levels.nextCut + 1) % levels.cuts.size())];
    if (cut.texture.native) SDL_DestroyTexture(cut.texture.native);
    cut = {.level = level, .cover = cover, .area = area, .brightness = brightness, .mirrored = mirrored};
    const auto channel = static_cast<std::uint8_t>(std::lround(Clamp01(brightness) * UINT8_MAX));
    Guarded([&] {
        Bitmap pixels = CutOut(original->picture, ToWholePixels(cover), ToWholePixels(area),
                               {channel, channel, channel, UINT8_MAX});
        // Mirrored after cutting, so `area` selects pixels of the picture as it lies unmirrored in
        // `cover`.
        Mirror(pixels, mirrored);
        cut.texture = Upload(std::move(pixels));
    });
    return cut.texture ? &cut.texture : nullptr;
}

GlyphAtlas& Textures::Glyphs() {
    if (!_glyphs) _glyphs.emplace(_display->Renderer(), _display->SoftwarePixels() != nullptr);
    return *_glyphs;
}

PreparedPicture Textures::Prepare(const std::filesystem::path& file) {
    // A picture is mostly drawn smaller than its file holds it; making smaller sizes than these ahead would hold more
    // memory than it saves time.
    constexpr std::size_t kSizesMade = 3;
    PreparedPicture prepared{.smallest = Bitmap::Read(file)};
    for (std::size_t level = 0; level < kSizesMade; ++level) {
        // Halved from the copy whose colours were not bled, as `Read` does too, so both ways give
        // the same pixels. An exception from reading the file waits in the future and comes out in
        // `Read`.
        if (level > 0) prepared.smallest = prepared.smallest.Halved();
        prepared.drawn.push_back(prepared.smallest);
        prepared.drawn.back().BleedColours();
    }
    return prepared;
}

Bitmap Textures::Read(Sprite sprite, std::size_t level) const {
    // A future gives its result once, so it is taken out of the shared record; a later call for
    // another level decodes the file. `get` waits if the other thread is still busy.
    const std::shared_ptr<std::future<PreparedPicture>> prepared = std::exchange(sprite._source->prepared, nullptr);
    Bitmap bitmap;
    if (prepared) {
        PreparedPicture made = prepared->get();
        if (level < made.drawn.size()) return std::move(made.drawn[level]);
        bitmap = std::move(made.smallest);
        // Counts on from the last size prepared: with three made, level 4 leaves two halvings of
        // the quarter size.
        level -= made.drawn.size() - 1;
    } else {
        bitmap = Bitmap::Read(sprite._source->file);
    }
    for (; level > 0; --level) bitmap = bitmap.Halved();
    bitmap.BleedColours();
    return bitmap;
}

Texture Textures::Upload(Bitmap bitmap) const {
    if (_display->SoftwarePixels()) return Texture::Keeping(std::make_shared<const Bitmap>(std::move(bitmap)));
    Texture texture = Texture::Create(_display->Renderer(), bitmap.width, bitmap.height);
    texture.Write(bitmap);
    // Has to be found out now, as the pixels are dropped on return.
    texture.opaque = bitmap.IsOpaque();
    return texture;
}

} // namespace Engine
