// Feeds the game's parsers with damaged copies of what they read: saves, translations, configuration, advert
// messages and web replies. The damage is random but comes from one seed, so a seed and an iteration repeat a fault.
// A parser may reject what it is given, by the exception that it documents; anything else that escapes it, and
// anything that the sanitizers see, is a fault.

#include "channel/video_message.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/runtime.h"
#include "framework/data/global_properties.h"
#include "framework/localization/strings.h"
#include "online/network/records.h"
#include "platform/headless/headless.h"
#include "platform/preferences/file_preferences.h"
#include "playtest/temporary_folder.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <random>

namespace {

namespace fs = std::filesystem;
using namespace Extensions::Ostrovane;

/// A folder of its own for the files that a parser reads, which goes with it.
class Scratch : public Playtest::TemporaryFolder {
public:
    Scratch() : TemporaryFolder("fuzz") {}

    /// Empties the folder, then writes each file.
    void Lay(std::initializer_list<std::pair<fs::path, std::string_view>> files) const {
        for (const fs::directory_entry& entry : fs::directory_iterator(Path())) fs::remove_all(entry.path());
        for (const auto& [name, contents] : files) {
            fs::create_directories((Path() / name).parent_path());
            std::ofstream(Path() / name, std::ios::binary) << contents;
        }
    }
};

constexpr std::string_view kPassword = "fuzz-password";
constexpr std::string_view kSalt = "fuzz-salt";

/// One parser, what it is fed at first, and how it is fed one input: true if the parser took it, false if it
/// refused it in the way that it documents.
struct Target {
    std::string name;
    std::vector<std::string> seeds;
    std::function<bool(const std::string&)> feed;
};

/// A save as the game writes it, with plain and encrypted entries.
std::string WrittenSave(const Scratch& scratch) {
    scratch.Lay({});
    {
        const Engine::Runtime runtime({.assets = scratch.Path(), .seed = 1});
        Platform::FilePreferences save(scratch.Path());
        save.SetInt("GAME_LEVEL", 12);
        save.SetFloat("MUSIC_VOLUME", 0.5f);
        save.SetString("LANGUAGE", "English");
        save.OpenEncrypted(kPassword, kSalt);
        save.SetEncrypted("GAME_COINS", "12345");
        save.Save();
    }
    std::ifstream file(scratch.Path() / Platform::FilePreferences::kFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A running engine with the headless device's services, as the game has them: its calendar, its log.
struct Machine {
    explicit Machine(const Scratch& data) : runtime({.assets = data.Path(), .seed = 1}), platform(Settings(data)) {}

    static Platform::HeadlessSettings Settings(const Scratch& data) {
        Platform::HeadlessSettings settings;
        settings.data = data.Path();
        return settings;
    }

    Engine::Runtime runtime;
    Platform::Headless platform;
};

/// The game takes any save, damaged or not: nothing that it reads from one may throw.
bool ReadSave(const Scratch& scratch, const std::string& bytes) {
    scratch.Lay({{fs::path(Platform::FilePreferences::kFileName), bytes}});
    const Engine::Runtime runtime({.assets = scratch.Path(), .seed = 1});
    Platform::FilePreferences save(scratch.Path());
    (void)save.GetInt("GAME_LEVEL");
    (void)save.GetString("LANGUAGE");
    save.OpenEncrypted(kPassword, kSalt);
    (void)save.GetEncrypted("GAME_COINS");
    return true;
}

/// Nor any translations.
bool ReadTranslations(const Scratch& scratch, const std::string& text) {
    scratch.Lay({{"Translations/list.txt", "fuzz\n"}, {"Translations/langs/fuzz.txt", text}});
    Engine::Runtime runtime({.assets = scratch.Path(), .seed = 1});
    Localization::Strings::SetLanguage(SystemLanguage::English);
    for (const char* key : {"ui.play", "ui.level", "ui.coins"}) (void)Localization::Strings::R(key);
    (void)Localization::Strings::T("ui.level").Format(7, "seven");
    return true;
}

bool ReadConfiguration(const Scratch& scratch, const std::string& text, const std::string& shipped) {
    scratch.Lay({{"game.properties.txt", text}, {"StreamingAssets/settings/game.properties.txt", shipped}});
    Engine::Runtime runtime({.assets = scratch.Path(), .seed = 1});
    try {
        GlobalProperties::Load();
    } catch (const std::runtime_error&) {
        return false; // unusable, said so in the log; the shipped fallback is laid beside it
    }
    (void)GlobalProperties::GameId();
    (void)GlobalProperties::Storage();
    return true;
}

template <class Response>
bool ReadReply(const std::string& text) {
    try {
        (void)Network::FromJson<Response>(text);
        return true;
    } catch (const std::runtime_error&) {
        return false; // not such a record
    }
}

bool ReadAdvertMessage(const std::string& text) {
    try {
        (void)VideoMessage::FromJson(text);
        return true;
    } catch (const std::invalid_argument&) {
        return false; // not such a message
    }
}

/// A web reply is taken if it is any of the records that the game asks for.
bool ReadWebReply(const Scratch& scratch, const std::string& text) {
    const Machine machine(scratch);
    // Every reader, not the first that takes it.
    const std::array taken{
        ReadReply<Network::OkResponse>(text),
        ReadReply<Network::AppResponse>(text),
        ReadReply<Network::GuestAuthResponse>(text),
        ReadReply<Network::RealAuthResponse>(text),
        ReadReply<Network::LeaderboardCollectionResponse>(text),
        ReadReply<Network::PropertiesLoadVariablesResponse>(text),
    };
    return std::ranges::find(taken, true) != taken.end();
}

std::string Shipped(std::string_view path) {
    std::ifstream file(fs::path(SHARDVANE_ASSETS_DIR) / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<Target> Targets(const Scratch& scratch) {
    const std::string shippedConfiguration = Shipped("game.properties.txt");
    std::vector<Target> targets;
    targets.push_back(
        {"save", {WrittenSave(scratch)}, [&scratch](const std::string& bytes) { return ReadSave(scratch, bytes); }});
    targets.push_back({"translations",
                       {"English; ui.play; \"PLAY\"\nChineseSimplified; ui.play; \"开始\"\nEnglish; ui.level; "
                        "\"Level {0} of {1}\"\n",
                        Shipped("Translations/langs/garage.txt").substr(0, 4000)},
                       [&scratch](const std::string& text) { return ReadTranslations(scratch, text); }});
    targets.push_back(
        {"configuration", {shippedConfiguration}, [&scratch, shippedConfiguration](const std::string& text) {
             return ReadConfiguration(scratch, text, shippedConfiguration);
         }});
    targets.push_back(
        {"advert message",
         {VideoMessage{.videoType = "reward", .videoId = 11, .result = 1}.ToJson(),
          VideoMessage{.videoType = "interstitial", .videoId = 3, .itemDesc = "x", .um_Str = "u"}.ToJson()},
         ReadAdvertMessage});
    targets.push_back({"web reply",
                       {R"({"status":"ok"})", R"({"token":"t","user_id":7,"name":"n"})",
                        R"({"Sections":[{"Name":"coins","Records":[{"type":"int","value":"3","name":"GAME_COINS"}]}]})",
                        R"({"leaderboards":[{"id":"coins","scores":[{"name":"a","score":10,"rank":1}]}]})"},
                       [&scratch](const std::string& text) { return ReadWebReply(scratch, text); }});
    return targets;
}

/// Damages a copy of one of the seeds: flipped bits, bytes that parsers treat specially, cuts, repeats and splices.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}

    std::string Mutate(const std::vector<std::string>& seeds) {
        std::string input = seeds[Below(seeds.size())];
        for (std::size_t edits = 1 + Below(8); edits > 0; --edits) Edit(input, seeds);
        return input;
    }

private:
    std::size_t Below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(_random); }

    void Edit(std::string& input, const std::vector<std::string>& seeds) {
        static constexpr std::array<std::string_view, 16> kTokens{
            "{",   "}", "[", "]", "\"", ":", ",", "\\", "\\u", "\\ud800", "null", "-1", "1e999", "99999999999999999999",
            "{0}", ";"};
        const std::size_t at = input.empty() ? 0 : Below(input.size() + 1);
        switch (static_cast<Damage>(Below(kDamages))) {
        case Damage::flip:
            if (!input.empty()) input[Below(input.size())] ^= static_cast<char>(1 << Below(8));
            break;
        case Damage::overwrite:
            if (!input.empty()) input[Below(input.size())] = static_cast<char>(Below(256));
            break;
        case Damage::token: input.insert(at, kTokens[Below(kTokens.size())]); break;
        case Damage::erase: input.erase(at, Below(16) + 1); break;
        case Damage::cut: input.resize(at); break;
        case Damage::repeat:
            if (!input.empty()) {
                const std::size_t from = Below(input.size());
                const std::string piece = input.substr(from, Below(32) + 1);
                input.insert(at, piece);
            }
            break;
        case Damage::splice: {
            const std::string& other = seeds[Below(seeds.size())];
            if (!other.empty()) input.insert(at, other.substr(Below(other.size())));
            break;
        }
        }
        if (input.size() > kLongest) input.resize(kLongest);
    }

    enum class Damage { flip, overwrite, token, erase, cut, repeat, splice };
    static constexpr std::size_t kDamages = 7;
    static constexpr std::size_t kLongest = std::size_t{64} * 1024;
    std::mt19937_64 _random;
};

/// Parses the command line and feeds each parser in turn. Gives the exit status.
int Fuzz(int count, char** arguments) {
    std::uint64_t seed = 1;
    long iterations = 2000;
    std::string only;
    CLI::App line("Feeds the game's parsers with damaged inputs, from one seed.", "shardvane-fuzz");
    line.add_option("--seed", seed, "Of the damage")->type_name("N");
    line.add_option("--iterations", iterations, "Inputs for each parser")->check(CLI::PositiveNumber);
    line.add_option("--target", only,
                    "Only this parser: save, translations, configuration, 'advert message', 'web reply'");
    CLI11_PARSE(line, count, arguments);

    const Scratch scratch;
    for (const Target& target : Targets(scratch)) {
        if (!only.empty() && target.name != only) continue;
        Mutator mutator(seed);
        long refused = 0;
        for (long iteration = 1; iteration <= iterations; ++iteration) {
            const std::string input = mutator.Mutate(target.seeds);
            try {
                if (!target.feed(input)) ++refused;
            } catch (const std::exception& escaped) {
                fmt::print(stderr,
                           "FAULT in the {} parser at iteration {} of seed {}: {}\nrepeat it with: "
                           "shardvane-fuzz --seed {} --target '{}' --iterations {}\n",
                           target.name, iteration, seed, escaped.what(), seed, target.name, iteration);
                return 1;
            }
        }
        fmt::print("{}: {} inputs from seed {}, {} refused as documented, none escaped\n", target.name, iterations,
                   seed, refused);
    }
    return 0;
}

} // namespace

int main(int count, char** arguments) {
    try {
        return Fuzz(count, arguments);
    } catch (const std::exception& failure) { // before any parser was fed, such as no room for the scratch folder
        fmt::print(stderr, "shardvane-fuzz: {}\n", failure.what());
        return 1;
    }
}
