/*
 * Lays out short texts and checks where lines break, how they are aligned and what malformed UTF-8
 * turns into. Widths are measured with the layout itself instead of being written as numbers, so
 * the cases don't depend on the metrics of the font. Spelled turns the positioned letters back
 * into a string that can be compared.
 */
#include "engine/graphics/text_layout.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

using TextLayoutTest = Testing::EngineTest;

/// The letters, with a bar wherever a new line begins.
std::u32string Spelled(const TextLayout& layout) {
    std::u32string spelled;
    float baseline = 0;
    for (const auto& [code, pen] : layout.Letters()) {
        // A change in pen height marks a new line. The first letter also differs from the initial
        // 0, so the check for an empty string keeps a bar from leading the result. An empty line
        // in between adds no second bar.
        if (std::exchange(baseline, pen.y) != pen.y && !spelled.empty()) spelled += U'|';
        spelled += code;
    }
    return spelled;
}

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
    // The width of asWideAs, laid out without wrapping, becomes the wrap width for text. Spaces
    // yield no letters, so they are missing from lines.
    const struct {
        std::string_view text;
        std::string_view asWideAs;
        std::u32string_view lines;
    } cases[] = {
        {"one two six", "one two six", U"onetwosix"},
        {"one two   six", "one two s", U"onetwo|six"},
        {"one\r\ntwo", "one two six", U"one|two"},
        {"oooooooo", "ooo", U"ooo|ooo|oo"},
        {"ab", ".", U"a|b"},
        {"摧毁所有水晶", "摧毁所有", U"摧毁所有|水晶"},
        {"摧毁所有。水晶", "摧毁所有", U"摧毁所|有。水晶"},
        {"获得1000金币", "获得100", U"获得|1000金|币"},
    };
    // In "ab" the width is too small for a letter, yet one goes on each line. The full stop 。 may
    // not begin a line, so it pulls 有 down with it. 1000 stays whole and moves down, since 获得1000
    // is one digit too wide.
    for (const auto& [text, asWideAs, lines] : cases) {
        const TextLayout layout(text, {.wrapWidth = TextLayout(asWideAs, {}).Size().x});
        EXPECT_EQ(Spelled(layout), lines) << text;
    }
}

TEST_F(TextLayoutTest, AlignsLinesWithinTheWidest) {
    // The widest line has three letters, so a single one has two letter widths to spare: centring
    // puts one of them before it, right alignment both. The empty middle line still counts towards
    // the height.
    const auto indent = [](TextAlign align) { return TextLayout("o\n\nooo", {.align = align}).Letters()[0].pen.x; };
    const Vec2 letter = TextLayout("o", {}).Size();
    EXPECT_EQ(indent(TextAlign::Left), 0);
    EXPECT_NEAR(indent(TextAlign::Centre), letter.x, 1e-3f);
    EXPECT_NEAR(indent(TextAlign::Right), 2 * letter.x, 1e-3f);
    EXPECT_NEAR(TextLayout("o\n\nooo", {}).Size().y, 3 * letter.y, 1e-3f);
}

TEST_F(TextLayoutTest, MalformedBytesSpoilOnlyThemselves) {
    // A sequence cut short by z costs one mark and leaves z alone, while the two bytes cut off at
    // the end cost one each. Sequences that are complete in form but forbidden in UTF-8 become a
    // single mark.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"\x80z", U"?z"},     {"\xFFz", U"?z"},         {"\xE6z\xE6\xB0", U"?z??"},
        {"\xC0\x80z", U"?z"}, {"\xED\xA0\x80z", U"?z"}, {"\xF7\xBF\xBF\xBFz", U"?z"},
    };
    for (const auto& [text, letters] : cases) EXPECT_EQ(Spelled(TextLayout(text, {})), letters);
}

} // namespace
} // namespace Engine
