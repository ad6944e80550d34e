/*
 * Looks texts up in tables read from lines of language, key and text, and checks the labels and
 * pictures that depend on them. Translations/list names the areas, and each area has its own file
 * of lines under Translations/langs. A lookup tries the current language, then English, and ends
 * in a marker instead of failing. The last test reads the game's own shipped lines in place of
 * made-up ones.
 */
#include "framework/localization/strings.h"

#include "engine/core/resources.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/localization/translation.h"
#include "framework/utilities/string_helpers.h"
#include "support/framework_test.h"

#include <fstream>

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;

struct Texts : Testing::FrameworkTest {
    void Ship(const std::string& lines) {
        // The list is untidy on purpose: absent names an area with no file, and menus has blanks
        // and a carriage return around it. The tests that use Ship work only if the first is
        // passed over and the second trimmed.
        ShipOnly({{"Translations/list", "absent\n menus \r\n"}, {"Translations/langs/menus", lines}});
    }

    static std::string T(std::string_view key) { return Strings::T(key); }
};

TEST_F(Texts, FallBackToEnglishAndThenToAMarker) {
    Ship("English;play;Play\nEnglish;exit;Exit\nGerman;play;Spielen\n");
    Strings::SetLanguage(SystemLanguage::Thai);
    EXPECT_EQ(T("play"), "Play");

    Strings::SetLanguage(SystemLanguage::German);
    EXPECT_EQ(T("play"), "Spielen");
    EXPECT_EQ(T("exit"), "Exit");
    EXPECT_EQ(T("other"), "missing.key");
    // The lookup in Thai logged nothing: a language without any lines falls back silently, and
    // only one that lacks a single key is reported.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[translation] lang: German, missing key: exit",
                                              "[translation] lang: German, missing key: other"));
    EXPECT_EQ(Strings::R("Image/Menu/play"), "Translations/resources/German/play");
}

TEST_F(Texts, AreCleanedAndBadLinesAreSkipped) {
    // In turn: two fields are too few, Klingon is no known language, and a blank line is skipped
    // without an error. Quotes and outer blanks are removed, and a backslash followed by n becomes
    // a line feed. Of two lines with one key the later wins, and its fourth field is ignored.
    Ship("English;short\nKlingon;a;b\n\r\n"
         "English;quoted;  \"\"\"Go\"\"\"\n English ; lines ;\"One\\nTwo\"\r\nEnglish;twice;1\nEnglish;twice;2;3");
    EXPECT_EQ(T("quoted"), "Go");
    EXPECT_EQ(T("lines"), "One\nTwo");
    EXPECT_EQ(T("twice"), "2");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("too few fields"), HasSubstr("key: a, value: b")));
    // One for each line of the list: the line feed that ends its last line begins no other.
    EXPECT_THAT(log.lines, Contains(StartsWith("[translation] begin processing")).Times(2));
}

TEST_F(Texts, WithoutEnglishGiveMarkers) {
    Ship("German;play;Spielen");
    // The marker tells the cases apart: missing.lang when neither the current language nor English
    // has a table, missing.key when the table is there but the key is not.
    EXPECT_EQ(T("play"), "missing.lang");
    Strings::SetLanguage(SystemLanguage::German);
    EXPECT_EQ(T("exit"), "missing.key");
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
}

TEST_F(Texts, FillTheirPlaceholdersAndSurviveBadOnes) {
    EXPECT_EQ(StringFormat("{1} of {0} {{}}").Format(5, "two"), "two of 5 {}");
    EXPECT_EQ(StringFormat("{0:>3}|{1:.2}").Format(5, "two"), "  5|tw");
    // The last two would fill the memory with blanks: a width of thousands, or one that an argument gives.
    for (const char* bad : {"{1}", "{0", "}", "{name}", "{0:>99999}", "{0:>{0}}"}) {
        EXPECT_EQ(StringFormat(bad).Format(5), "bad.format") << bad;
    }
    EXPECT_THAT(log.TakeErrors(), SizeIs(6));
}

TEST_F(Texts, ALabelIsRenderedWhenEnabledAndOnItsEvent) {
    // Inherits the constructor so that Add can pass the key on.
    struct Following : Translation {
        using Translation::Translation;
        std::string RenderEventName() const override { return "CHANGED"; }
    };
    Ship("English;play;Play\nGerman;play;Spielen");
    Label& label = Make<Label>();
    label.Owner().Add<Following>("play");
    EXPECT_EQ(label.text, "Play");

    Strings::SetLanguage(SystemLanguage::German);
    EventManager::EmitEvent("CHANGED");
    EXPECT_EQ(label.text, "Spielen");
}

TEST_F(Texts, APictureTakesItsLocalisedVersionWhereOneIsShipped) {
    namespace fs = std::filesystem;
    Ship("English;play;Play\nGerman;play;Spielen\nFrench;play;Jouer");
    // From Translations/list.txt one step up is the Translations folder, and a second is the root
    // that both picture paths start from.
    const fs::path assets = Resources::FindFile("Translations/list", ".txt")->parent_path().parent_path();
    // The length of 24 is given because the bytes contain zeros, at which a plain literal would
    // end: 8 of signature, 4 of chunk length, 4 of chunk name and 4 each for width and height.
    for (const char* path : {"Image/Menu/play.png", "Translations/resources/German/play.png"}) {
        fs::create_directories((assets / path).parent_path());
        // The signature and a header of one pixel by one: all that a sprite reads before it is drawn.
        std::ofstream(assets / path, std::ios::binary)
            << std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01", 24);
    }
    // Makes a new image at each call, so that its component picks the picture for the language set
    // at that moment.
    const auto shown = [] {
        UiImage& image = Make<UiImage>(Sprite::Require("Image/Menu/play"));
        image.Owner().Add<TranslationImage>();
        return image.sprite;
    };
    EXPECT_EQ(shown(), Sprite::Require("Image/Menu/play"));
    Strings::SetLanguage(SystemLanguage::German);
    EXPECT_EQ(shown(), Sprite::Require("Translations/resources/German/play"));
    Strings::SetLanguage(SystemLanguage::French);
    EXPECT_EQ(shown(), Sprite::Require("Image/Menu/play")) << "none is shipped in French";
}

TEST_F(Texts, EveryShippedKeyHasBothLanguagesWithTheSamePlaceholders) {
    std::map<std::string, std::map<std::string, std::set<char>>> placeholders; // by key and language
    const std::string list = Resources::LoadText("Translations/list").value();
    // Trimmed first, as a line feed at the end would otherwise yield an area with no name.
    for (const std::string_view area : StringHelpers::Split(StringHelpers::Trim(list), '\n')) {
        const auto file = Resources::LoadText(fmt::format("Translations/langs/{}", area));
        ASSERT_TRUE(file) << area;
        for (const std::string_view line : StringHelpers::Split(*file, '\n')) {
            if (line.empty()) continue;
            const auto fields = StringHelpers::Split(line, ';');
            ASSERT_THAT(fields, SizeIs(3)) << line;
            // Creates the entry even for a text without placeholders, so the language is counted
            // as present for that key.
            auto& found = placeholders[std::string(fields[1])][std::string(fields[0])];
            for (const char digit : {'0', '1', '2', '3'}) {
                // Looks for the brace and digit only, so a placeholder with a format, such as
                // {0:>3}, is found too.
                if (fields[2].find(std::string{'{', digit}) != std::string_view::npos) found.insert(digit);
            }
        }
    }
    for (auto& [key, languages] : placeholders) {
        // The map keeps its languages sorted by name, so the order expected here is fixed whatever
        // the order of the lines.
        EXPECT_THAT(languages, ElementsAre(Key("ChineseSimplified"), Key("English"))) << key;
        EXPECT_EQ(languages["ChineseSimplified"], languages["English"]) << key;
    }
}

} // namespace
