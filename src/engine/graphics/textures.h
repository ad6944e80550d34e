#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/sprite.h"
#include "engine/services/display.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

/// A picture made ahead of its first drawing, on another thread: as it is drawn at each of its largest sizes, and the
/// smallest of them as its file would give it, to be halved further.
struct PreparedPicture {
    std::vector<Bitmap> drawn;
    Bitmap smallest;
};

/// The textures of the present display, each made when it is first drawn. Its renderer owns them.
class Textures {
public:
    static Textures& Of(Display& display);
    static void Unload(Sprite sprite);
    /// Whether the present display holds the sprite's picture, at any size.
    static bool IsDecoded(Sprite sprite);
    /// Makes what the first drawing of the picture in `file` takes at its largest sizes, which are the most costly.
    /// Safe on any thread.
    static PreparedPicture Prepare(const std::filesystem::path& file);

    /// The sprite at full size, or halved as often as it takes not to sparkle when `shrink` of its pixels fall on one
    /// of the output. Null if its file is damaged.
    const Texture* For(Sprite sprite, float shrink);
    /// What `For` gives, turned clockwise on the screen by `step` of `kTurns` steps round, on a texture just big enough
    /// to hold it: for a renderer that turns pictures slowly and roughly. Null for a damaged sprite, or one larger than
    /// `kLargestTurned` at that shrink, which would cost too much memory in every turn.
    const Texture* Turned(Sprite sprite, float shrink, int step);
    /// What `For` gives, smoothly resized to `size` in whole pixels, for a renderer that scales large pictures slowly:
    /// once the same size has been asked for twice running, as a background's is. Null until then, and on a graphics
    /// card.
    const Texture* Sized(Sprite sprite, float shrink, glm::ivec2 size);
    /// What `For` gives, smoothly resized to `cover` and dimmed to `brightness`, but only the whole pixels of `area` of
    /// that, both in output pixels, and mirrored each way that is asked: a backdrop's part of a bar beside the game,
    /// for a renderer that scales large pictures slowly and mirrors them more slowly still. Each sprite keeps the last
    /// few. Null for a damaged sprite, and on a graphics card.
    const Texture* Cut(Sprite sprite, float shrink, Rect cover, Rect area, float brightness,
                       glm::bvec2 mirrored = glm::bvec2(false));
    GlyphAtlas& Glyphs();

    static constexpr int kTurns = 128;
    /// In texture pixels, each way: room for the projectiles and sparks of a window of a screen's full height, which
    /// would otherwise be turned as triangles, many times slower.
    static constexpr float kLargestTurned = 128;

private:
    static constexpr std::size_t kLevels = 5;

    struct Levels {
        std::array<Texture, kLevels> textures;
        /// Kept only for the sprites that are drawn turned, to turn them again.
        std::array<std::optional<Bitmap>, kLevels> bitmaps;
        std::array<std::vector<Texture>, kLevels> turned; // by step, once one is asked for
        /// The last size that `Sized` was asked for, and its copy once made.
        std::size_t sizedLevel = 0;
        glm::ivec2 sizeAsked{0};
        Texture sized;
        /// What `Cut` made, and for what, with the one to be replaced next.
        struct Cutting {
            std::size_t level = 0;
            Rect cover;
            Rect area;
            float brightness = 0;
            glm::bvec2 mirrored{false};
            Texture texture;
        };
        /// Enough for the pieces of both bars beside the frame, each of which may take a copy of the picture and
        /// parts of the mirrored ones on either side; together they are no larger than the bars.
        std::array<Cutting, 8> cuts;
        std::size_t nextCut = 0;
        bool damaged = false;
    };

    static std::size_t LevelOf(float shrink);
    Levels& LevelsOf(Sprite sprite);
    Bitmap Read(Sprite sprite, std::size_t level) const;
    Texture Upload(Bitmap bitmap) const;

    Handle<Display> _display;
    std::vector<Levels> _sprites; // by their index
    std::optional<GlyphAtlas> _glyphs;
};

} // namespace Engine
