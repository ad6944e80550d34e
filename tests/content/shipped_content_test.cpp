#include "content/content.h"
#include "engine/core/resources.h"
#include "framework/utilities/string_helpers.h"
#include "support/engine_test.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

using namespace testing;
namespace fs = std::filesystem;
using Extensions::Ostrovane::Utilities::StringHelpers;

const fs::path kSources = fs::path(SHARDVANE_SOURCE_DIR) / "src";
const fs::path kShipped = SHARDVANE_ASSETS_DIR;

/// A quoted name in the game's code, and where it stands.
struct Mention {
    std::string name;
    std::string place;
};

/// Every string literal of the game's sources that the pattern matches whole; its first group is the name.
std::vector<Mention> Mentions(const std::regex& literal) {
    std::vector<Mention> mentions;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSources)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
                const std::string place = fmt::format("{}:{}", fs::relative(entry.path(), kSources).string(), number);
                mentions.push_back({(*it)[1], place});
            }
        }
    }
    return mentions;
}

/// A name that the code completes at run time ("ui.upgrades.{}.title", "Image/Backgrounds/"), as a pattern that the
/// finished names match: each placeholder stands for one word, and what ends in a separator goes on.
std::optional<std::regex> Completions(std::string_view name) {
    const bool open = name.ends_with('/') || name.ends_with('.');
    if (!open && name.find('{') == std::string_view::npos) return std::nullopt;
    const std::string escaped = std::regex_replace(std::string(name), std::regex(R"([.^$|()\[\]*+?\\])"), R"(\$&)");
    return std::regex(std::regex_replace(escaped, std::regex(R"(\{[^}]*\})"), "[A-Za-z0-9_]+") + (open ? ".+" : ""));
}

/// Whether a name the code gives stands among those shipped: a finished one as itself, one that the code completes
/// as at least one of them. A completed key may also begin longer ones ("ui.bonuses.guides.{}" + ".title").
bool Shipped(const std::string& name, const std::set<std::string>& shipped, bool continued = false) {
    if (shipped.contains(name)) return true;
    const std::optional<std::regex> pattern = Completions(name);
    if (!pattern) return false;
    const std::optional<std::regex> longer = continued ? Completions(name + '.') : std::nullopt;
    return std::ranges::any_of(shipped, [&](const std::string& candidate) {
        return std::regex_match(candidate, *pattern) || (longer && std::regex_match(candidate, *longer));
    });
}

std::string Read(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The keys of every shipped translation file, by language.
std::map<std::string, std::set<std::string>> ShippedKeys() {
    std::map<std::string, std::set<std::string>> keys;
    const fs::path folder = kShipped / "Translations";
    const std::string areas = Read(folder / "list.txt");
    for (const std::string_view area : StringHelpers::Split(StringHelpers::Trim(areas), '\n')) {
        const std::string lines = Read(folder / "langs" / fmt::format("{}.txt", StringHelpers::Trim(area)));
        for (const std::string_view line : StringHelpers::Split(lines, '\n')) {
            const auto fields = StringHelpers::Split(line, ';');
            if (fields.size() == 3) keys[std::string(fields[0])].emplace(fields[1]);
        }
    }
    return keys;
}

/// Every shipped file, by its resource path: without its extension, as the game asks for it.
std::set<std::string> ShippedFiles() {
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kShipped)) {
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), kShipped).replace_extension().string());
    }
    return files;
}

TEST(ShippedContent, EveryTextKeyTheCodeNamesHasItsEnglishAndItsChinese) {
    const std::vector<Mention> keys = Mentions(std::regex(R"re("((?:ui|platform)\.[A-Za-z0-9_.{}]+)")re"));
    ASSERT_THAT(keys, SizeIs(Gt(100))) << "the sources were not found";
    const auto shipped = ShippedKeys();
    for (const char* language : {"English", "ChineseSimplified"}) {
        ASSERT_TRUE(shipped.contains(language)) << language;
        for (const Mention& key : keys) {
            EXPECT_TRUE(Shipped(key.name, shipped.at(language), true))
                << language << " lacks " << key.name << " of " << key.place;
        }
    }
}

/// Pictures, sounds and fonts are files; the playfield's art is named below Image/, by its folder. Object templates
/// are what the content files under their paths. The localised pictures and the data assets are left out: the former
/// are optional, and the latter are read, by type, at every start.
TEST(ShippedContent, EveryResourcePathTheCodeNamesIsAShippedFileOrTemplate) {
    const std::vector<Mention> files = Mentions(std::regex(R"re("((?:Image|Sounds|Fonts)/[^"]*)")re"));
    ASSERT_THAT(files, SizeIs(Gt(50))) << "the sources were not found";
    const std::set<std::string> shipped = ShippedFiles();
    for (const Mention& file : files) EXPECT_TRUE(Shipped(file.name, shipped)) << file.name << " of " << file.place;

    std::string folders;
    for (const fs::directory_entry& folder : fs::directory_iterator(kShipped / "Image"))
        folders += (folders.empty() ? "" : "|") + folder.path().filename().string();
    const std::vector<Mention> art = Mentions(std::regex(fmt::format(R"re("((?:{})/[^"]*)")re", folders)));
    ASSERT_THAT(art, SizeIs(Gt(50)));
    for (const Mention& picture : art) {
        EXPECT_TRUE(Shipped("Image/" + picture.name, shipped)) << picture.name << " of " << picture.place;
    }

    Engine::Runtime runtime{{.assets = SHARDVANE_ASSETS_DIR, .seed = 1}};
    Shardvane::Content::Register();
    for (const Mention& path : Mentions(std::regex(R"re("(Prefabs/[A-Za-z0-9_/]+)")re"))) {
        if (path.name.starts_with("Prefabs/DataResources/") || Completions(path.name)) continue;
        EXPECT_TRUE(Engine::Template::Load(path.name)) << path.name << " of " << path.place;
    }
}

} // namespace
