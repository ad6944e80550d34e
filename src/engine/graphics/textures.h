#pragma once

#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/sprite.h"
#include "engine/services/display.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

/// The textures of the present display, each made when it is first drawn. Its renderer owns them.
class Textures {
public:
    static Textures& Of(Display& display);
    static void Unload(Sprite sprite);

    /// The sprite at full size, or halved as often as it takes not to sparkle when `shrink` of its pixels fall on one
    /// of the output. Null if its file is damaged.
    const Texture* For(Sprite sprite, float shrink);
    GlyphAtlas& Glyphs();

private:
    static constexpr std::size_t kLevels = 5;

    struct Levels {
        std::array<Texture, kLevels> textures;
        bool damaged = false;
    };

    Texture Make(Sprite sprite, std::size_t level) const;

    Handle<Display> _display;
    std::vector<Levels> _sprites; // by their index
    std::optional<GlyphAtlas> _glyphs;
};

} // namespace Engine
