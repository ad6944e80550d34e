#pragma once

#include "engine/core/math.h"

#include <span>
#include <string_view>
#include <vector>

namespace Engine {

enum class FontWeight { Regular, Bold };
enum class TextAlign { Left, Centre, Right };

/// Whatever decides where the letters of a text go.
struct TextFormat {
    /// The height of the font's em square, in whichever unit the layout is wanted.
    float size = 48;
    FontWeight weight = FontWeight::Bold;
    /// Of the lines among each other.
    TextAlign align = TextAlign::Centre;
    /// Lines are broken to stay within this width; 0 breaks them only at "\n".
    float wrapWidth = 0;
    /// The height of a line, in sizes.
    float lineHeight = 1.2f;

    bool operator==(const TextFormat&) const = default;
};

/// A UTF-8 text set in lines, the same at any size of window and without one. Lines break at spaces, between Chinese
/// characters, and inside a word only when it is wider than a line. A byte that is not UTF-8 becomes a "?".
class TextLayout {
public:
    struct Letter {
        char32_t code;
        /// Its start on the baseline, from the top left of the text.
        Vec2 pen;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextFormat& format);

    /// The widest line by the height of all lines. Capitals and digits are centred in the height of their line.
    Vec2 Size() const { return _size; }
    int LineCount() const { return _lineCount; }
    const TextFormat& Format() const { return _format; }
    /// Without the spaces.
    std::span<const Letter> Letters() const { return _letters; }

private:
    TextFormat _format;
    std::vector<Letter> _letters;
    Vec2 _size;
    int _lineCount = 0;
};

} // namespace Engine
