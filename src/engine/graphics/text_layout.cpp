/*
 * Sets UTF-8 text in lines: the text is decoded to code points, split into paragraphs at line
 * breaks, and each paragraph is cut into lines that fit the wrap width. Only when all lines are
 * measured is the widest known, so a second pass places the letters.
 */
#include "engine/graphics/text_layout.h"

#include "engine/graphics/fonts.h"

#include <array>
#include <bit>
#include <string>
#include <utility>

namespace Engine {
namespace {

/// Takes one character off the front of the text; of a malformed one, only the first byte.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    constexpr std::array<char32_t, 4> kLowestCode{0, 0x80, 0x800, 0x10000};
    // The leading ones of the first byte count the whole sequence: 0xE4 is 11100100, so two bytes
    // follow and the mask 0x0F keeps 4. With B8 AD after it, the code becomes 0x4E2D. A stray
    // continuation byte has a single leading one, hence the test for 0.
    const std::size_t following = std::countl_one(lead) - 1;
    if (following == 0 || following >= kLowestCode.size() || following > text.size()) return U'?';
    char32_t code = lead & (0x3FU >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return U'?';
        code = code << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // An overlong form, a surrogate or a code beyond Unicode has been taken whole by now, and
    // gives a single "?".
    return code < kLowestCode[following] || code > 0x10FFFF || surrogate ? U'?' : code;
}

/// Without control characters, but for the line break.
std::u32string Decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        if (code == U'\t') codes += U' ';
        if (code >= U' ' || code == U'\n') codes += code;
    }
    return codes;
}

bool IsChinese(char32_t code) { return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverLast = U"(（《「【“";
    constexpr std::u32string_view kNeverFirst = U",.!?:;%)，。、！？：；）》」】”…";
    if (before == U' ') return true;
    // Two Latin letters never part here. Beside a Chinese character a break is allowed, unless it
    // would strand an opening mark at a line's end or a closing one at a line's start.
    return (IsChinese(before) || IsChinese(after)) && kNeverLast.find(before) == std::u32string_view::npos &&
           kNeverFirst.find(after) == std::u32string_view::npos;
}

float Advance(char32_t code, const TextFormat& format) { return Fonts::Advance(format.weight, code) * format.size; }

/// Takes the next line off the front of a paragraph. Spaces at a break belong to neither line.
std::u32string_view TakeLine(std::u32string_view& paragraph, const TextFormat& format) {
    // A text must fit in the width that it was measured to have, whatever the rounding.
    const float room = format.wrapWidth * 1.0001f;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t index = 0; room > 0 && index < paragraph.size(); ++index) {
        width += Advance(paragraph[index], format);
        // Spaces may hang over the edge, so a break always falls before a visible character.
        // Skipping index 0 gives each line at least one character, however narrow the room, so the
        // caller's loop ends.
        if (index == 0 || paragraph[index] == U' ') continue;
        if (MayBreakBetween(paragraph[index - 1], paragraph[index])) lastBreak = index;
        if (width <= room) continue;

        // With every advance 10 and room for 40, "ab cd" overflows at "d"; the last break was at
        // index 3, so the line is "ab" and "cd" remains. Without a break the word is cut at
        // `index`.
        const std::u32string_view line = paragraph.substr(0, lastBreak > 0 ? lastBreak : index);
        paragraph.remove_prefix(line.size());
        return line.substr(0, line.find_last_not_of(U' ') + 1);
    }
    return std::exchange(paragraph, {});
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format) : _format(format) {
    if (text.empty()) return;

    struct Line {
        std::u32string_view codes;
        float width = 0;
    };
    const std::u32string codes = Decode(text);
    std::vector<Line> lines;
    // `<=` lets a text that ends in a line break have an empty last line: for "a\n", `start` goes
    // 0, 2, 3. The views in `lines` point into `codes`, which must stay unchanged until the
    // letters are placed.
    for (std::size_t start = 0; start <= codes.size();) {
        std::u32string_view paragraph = std::u32string_view(codes).substr(start, codes.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do {
            Line& line = lines.emplace_back(Line{TakeLine(paragraph, format)});
            for (const char32_t code : line.codes) line.width += Advance(code, format);
            _size.x = std::max(_size.x, line.width);
        } while (!paragraph.empty());
    }

    const float lineHeight = format.lineHeight * format.size;
    // Leaves equal space above and below the capitals: a line of 57.6 with capitals of 33.6 has
    // its baseline at 45.6, with 12 on either side.
    const float baseline = (lineHeight + Fonts::CapHeight(format.weight) * format.size) / 2;
    const float indent = format.align == TextAlign::Left ? 0 : format.align == TextAlign::Centre ? 0.5f : 1;
    for (const Line& line : lines) {
        // `indent` is the share of the spare width that goes before the line: 60 wide under a
        // widest of 100 starts at 20 when centred, at 40 on the right.
        Vec2 pen((_size.x - line.width) * indent, _size.y + baseline);
        for (const char32_t code : line.codes) {
            if (code != U' ') _letters.push_back({code, pen});
            pen.x += Advance(code, format);
        }
        _size.y += lineHeight;
    }
    _lineCount = static_cast<int>(lines.size());
}

} // namespace Engine
