// Feeds the game's parsers with what a damaged file or a hostile server could hand them: saves, translations,
// configuration, advert messages and each web reply. Half the inputs are today's damaged bytes, half are well-formed
// inputs of the wrong shape, such as a valid frame and checksum around contents that are not the game's. Every input
// comes from the seed and its number alone, so a seed and a number repeat a fault.
// A parser may take an input or refuse it in the way that it documents; an exception out of it, a crash, a sanitizer's
// report, a stall or memory past a bound is a fault.

#include "channel/video_message.h"
#include "engine/core/log.h"
#include "engine/runtime.h"
#include "framework/data/cloud.h"
#include "framework/data/cloud_storage.h"
#include "framework/data/cloud_variable.h"
#include "framework/data/global_properties.h"
#include "framework/localization/strings.h"
#include "framework/utilities/string_helpers.h"
#include "fuzz/shapes.h"
#include "fuzz/supervisor.h"
#include "online/network/api.h"
#include "platform/headless/headless.h"
#include "platform/preferences/file_preferences.h"
#include "playtest/temporary_folder.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace Extensions::Ostrovane;
using Fuzz::Json;
using Fuzz::Random;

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

    bool SetSomethingAside() const {
        return std::ranges::any_of(fs::directory_iterator(Path()), [](const fs::directory_entry& entry) {
            return entry.path().filename().string().find(".damaged-") != std::string::npos;
        });
    }
};

/// Counts the errors that the game logs while it is alive.
class ErrorCount : public Engine::Tracked {
public:
    ErrorCount() {
        Engine::Log::MessageReceived().Connect(*this, [this](Engine::LogLevel level, std::string_view) {
            if (level == Engine::LogLevel::Error) ++errors;
        });
    }

    int errors = 0;
};

/// A running engine with the headless device's services, as the game has them.
struct Machine {
    explicit Machine(const Scratch& data, bool development = false)
        : runtime({.assets = data.Path(), .seed = 1}), platform(Settings(data)) {
        platform.device->editor = development;
    }

    static Platform::HeadlessSettings Settings(const Scratch& data) {
        Platform::HeadlessSettings settings;
        settings.data = data.Path();
        return settings;
    }

    Engine::Runtime runtime;
    Platform::Headless platform;
    ErrorCount log;
};

/// One parser: how one input is made from the random numbers of its iteration, and how it is fed: true if the parser
/// took it, false if it refused it in the way that it documents.
struct Target {
    std::string name;
    std::function<std::string(Random&)> make;
    std::function<bool(const std::string&)> feed;
};

constexpr std::string_view kPassword = "fuzz-password";
constexpr std::string_view kSalt = "fuzz-salt";

// --- Saves ---------------------------------------------------------------------------------------------------------

/// The entries that the save of the fuzzer's game holds, plain and encrypted.
const std::vector<std::pair<std::string, Json>> kPlainEntries{
    {"GAME_LEVEL", 12}, {"MUSIC_VOLUME", 0.5}, {"LANGUAGE", "English"}, {"Ex001", 999}};
const std::vector<std::pair<std::string, Json>> kSealedEntries{
    {"S", R"([{"type":"Int","value":"12345","name":"GAME_COINS"}])"}, {"GAME_COINS", "12345"}};

/// A save as the game writes it, to be damaged, and what it needs to write others in the same frame.
struct SaveMaker {
    explicit SaveMaker(const Scratch& scratch) : cipher(kPassword, kSalt) {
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
        written.assign(std::istreambuf_iterator<char>(file), {});
        signature = written.substr(0, written.find('\n') + 1);
    }

    /// Around any payload, the signature and checksum of a sound file.
    std::string Frame(std::string_view payload) const {
        return signature + Platform::Checksum(payload) + std::string(payload);
    }

    std::string Entries(const std::vector<std::pair<std::string, Json>>& entries) const {
        Json map = Json::object();
        for (const auto& [key, value] : entries) map[key] = value;
        std::string bytes;
        Json::to_cbor(map, bytes);
        return bytes;
    }

    std::string Pair(std::string_view plain, std::string_view sealed) const {
        return Fuzz::Cbor::Array({Fuzz::Cbor::Bytes(plain), Fuzz::Cbor::Bytes(sealed)});
    }

    /// A sound frame around a payload that is not a pair of parts, or whose plain part is not the game's.
    std::string WrongPlain(Random& random) const {
        const std::string sealed = cipher.Seal(Entries(kSealedEntries));
        switch (Fuzz::Below(random, 6)) {
        case 0: return Frame(Fuzz::Cbor::Hostile(random));
        case 1: return Frame(Pair(Fuzz::Cbor::Hostile(random), sealed));
        case 2: // not two parts of bytes
            return Frame(Fuzz::Cbor::Array({Fuzz::Cbor::Hostile(random), Fuzz::Cbor::Bytes(sealed)}));
        case 3: return Frame(Fuzz::Cbor::Array({Fuzz::Cbor::Bytes(Entries(kPlainEntries))}));
        default: return Frame(Pair(Fuzz::Cbor::HostileEntries(random, kPlainEntries), sealed));
        }
    }

    /// A sound frame and a sound plain part around a sealed part that the password opens, holding what is not the
    /// game's; or a sealed part that is no sealed part at all.
    std::string WrongSealed(Random& random) const {
        const std::string plain = Entries(kPlainEntries);
        switch (Fuzz::Below(random, 5)) {
        case 0: return Frame(Pair(plain, cipher.Seal(Fuzz::Cbor::Hostile(random))));
        case 1: // a sealed part that is not bytes
            return Frame(Fuzz::Cbor::Array({Fuzz::Cbor::Bytes(plain), Fuzz::Cbor::Hostile(random)}));
        default: return Frame(Pair(plain, cipher.Seal(Fuzz::Cbor::HostileEntries(random, kSealedEntries))));
        }
    }

    Platform::Cipher cipher;
    std::string written;
    std::string signature;
};

/// The game takes any save: a damaged one is set aside, and nothing that it reads from one may throw.
bool ReadSave(const Scratch& scratch, const std::string& bytes) {
    scratch.Lay({{fs::path(Platform::FilePreferences::kFileName), bytes}});
    const Engine::Runtime runtime({.assets = scratch.Path(), .seed = 1});
    Platform::FilePreferences save(scratch.Path());
    (void)save.GetInt("GAME_LEVEL");
    (void)save.GetFloat("MUSIC_VOLUME");
    (void)save.GetString("LANGUAGE");
    save.OpenEncrypted(kPassword, kSalt);
    (void)save.GetEncrypted("S");
    (void)save.GetEncrypted("GAME_COINS");
    return !scratch.SetSomethingAside();
}

/// The record list inside the sealed part, as the store reads it into variables of every kind.
bool ReadStoredRecords(const Scratch& scratch, const std::string& text) {
    scratch.Lay({});
    const Machine machine(scratch);
    Engine::Preferences& preferences = Engine::Preferences::Get();
    preferences.OpenEncrypted(kPassword, kSalt);
    preferences.SetInt(Data::CloudStorage::ENCRYPTED_KEY, Data::CloudStorage::ENCRYPTED_ENABLED);
    preferences.SetEncrypted(Data::CloudStorage::STORAGE_KEY, text);
    using enum Data::PersistenceType;
    const Data::CloudBool music("GAME", "MUSIC", Latest, true);
    const Data::CloudInt level("GAME", "GAME_LEVEL", Highest, 1);
    const Data::CloudUInt wins("GAME", "WINS", Highest);
    const Data::CloudLong best("GAME", "BEST", Lowest);
    const Data::CloudULong coins("GAME", "GAME_COINS", Latest);
    const Data::CloudFloat volume("GAME", "VOLUME", Latest, 1);
    const Data::CloudString name("CLOUD", "USER_NAME", Latest);
    const Data::CloudDateTime seen("GAME", "LAST_SEEN", Latest);
    Data::Cloud::Storage().MarkSetsComplete();
    Data::Cloud::Storage().Load();
    (void)seen.Timestamp();
    return machine.log.errors == 0;
}

const Json kStoredRecords = Json::parse(R"([{"type":"Bool","value":"True","name":"MUSIC"},
    {"type":"Int","value":"12","name":"GAME_LEVEL"},{"type":"UInt","value":"3","name":"WINS"},
    {"type":"Long","value":"-4","name":"BEST"},{"type":"ULong","value":"5000","name":"GAME_COINS"},
    {"type":"Float","value":"0.5","name":"VOLUME"},{"type":"String","value":"Ada","name":"USER_NAME"},
    {"type":"DateTime","value":"1704067200","name":"LAST_SEEN"}])");

// --- Translations, configuration, advert messages -------------------------------------------------------------------

/// The lines of one shipped file of translations, a few of them turned hostile, or hostile lines among them.
std::string WrongTranslations(Random& random, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!Fuzz::OneIn(random, 8)) {
            text += line;
        } else {
            // One field, or the whole line, replaced.
            const std::size_t field = Fuzz::Below(random, 4);
            std::size_t start = 0;
            for (std::size_t i = 0; i < field && start != std::string::npos; ++i) start = line.find(';', start + 1);
            text += field == 3 || start == std::string::npos
                        ? Fuzz::HostileText(random)
                        : line.substr(0, start + (field ? 1 : 0)) + Fuzz::HostileText(random) + line.substr(start);
        }
        text += Fuzz::OneIn(random, 16) ? "\r\n" : "\n";
        if (text.size() > Fuzz::kLongest) break;
    }
    return text;
}

bool ReadTranslations(const Scratch& scratch, const std::string& text) {
    scratch.Lay({{"Translations/list.txt", "fuzz\n"}, {"Translations/langs/fuzz.txt", text}});
    const Machine machine(scratch);
    Localization::Strings::SetLanguage(SystemLanguage::English);
    (void)Localization::Strings::R("Buttons/play"); // which reads the files
    const int refusals = machine.log.errors;
    // Every key that the text seems to hold, as a screen would show it.
    std::istringstream lines(text);
    int keys = 0;
    for (std::string line; keys < 200 && std::getline(lines, line); ++keys) {
        const std::size_t first = line.find(';');
        const std::size_t second = line.find(';', first + 1);
        if (second == std::string::npos) continue;
        const std::string key(StringHelpers::Trim(std::string_view(line).substr(first + 1, second - first - 1)));
        (void)Localization::Strings::T(key).Format(7, "seven");
        (void)Localization::Strings::T(key).ToString();
    }
    return refusals == 0;
}

bool ReadConfiguration(const Scratch& scratch, const std::string& text, const std::string& shipped) {
    scratch.Lay({{"game.properties.txt", text}, {"StreamingAssets/settings/game.properties.txt", shipped}});
    const Machine machine(scratch);
    GlobalProperties::Load(); // the shipped fallback lies beside it, so this may not throw
    (void)GlobalProperties::GameId();
    (void)GlobalProperties::AppId();
    (void)GlobalProperties::Storage();
    (void)GlobalProperties::PrivacyUrl();
    try {
        (void)GlobalProperties::Admob().AppID();
    } catch (const std::runtime_error&) {
        return false; // "missing values in settings", as documented
    }
    return machine.log.errors == 0;
}

bool ReadAdvertMessage(const Scratch& scratch, const std::string& text) {
    const Machine machine(scratch);
    try {
        VideoMessage::FromJson(text).Print();
        return true;
    } catch (const std::invalid_argument&) {
        return false; // not such a message
    }
}

// --- Web replies ---------------------------------------------------------------------------------------------------

/// What the service could answer to one request, as the web client takes it: the status, the development log and
/// the record, each of which may meet the body.
template <class Response>
bool ReadReply(const Scratch& scratch, const std::string& input) {
    // The first byte says how the reply came: mostly 200, sometimes 201 or an error, in or out of development.
    const auto how = static_cast<unsigned char>(input.empty() ? 0 : input[0]);
    const Machine machine(scratch, (how & 1) != 0);
    Engine::HttpTransfer transfer{.url = "http://127.0.0.1/fuzz", .done = true, .status = 200};
    if (!input.empty()) transfer.body = input.substr(1);
    if ((how & 0x0E) == 0x02) transfer.status = 201;
    if ((how & 0x0E) == 0x04) transfer.status = 503;
    bool taken = false;
    Network::API::Complete<Response>([&taken](const std::optional<Response>& record,
                                              const std::optional<std::string>&) { taken = record.has_value(); })(
        transfer);
    return taken;
}

template <class Response>
Target WebReply(std::string name, const Response& model, const Scratch& scratch) {
    const Json shape = Json::parse(Network::ToJson(model));
    return {std::move(name),
            [shape](Random& random) {
                const auto how = static_cast<char>(Fuzz::Below(random, 256));
                return how + (Fuzz::OneIn(random, 2) ? Fuzz::Damaged(random, {shape.dump()})
                                                     : Fuzz::WrongShape(random, shape));
            },
            [&scratch](const std::string& input) { return ReadReply<Response>(scratch, input); }};
}

Network::ScoreResource Score(const char* type, float value, int position) {
    Network::ScoreResource score{.Value = value, .Type = type, .Name = "Ada", .Country = "FR", .Position = position};
    score.SetScope({.GameID = "g", .AppID = "a", .UserID = "u"});
    score.LeaderboardID = "levels";
    return score;
}

std::vector<Target> WebReplies(const Scratch& scratch) {
    const std::vector scores{Score("top", 120, 1), Score("me", 40, 7), Score("", 39, 8)};
    Network::PropertyResource section{.UserID = "u", .GameID = "g", .AppID = "a", .Section = "GAME"};
    section.Data = {{"GAME_LEVEL", "12"}, {"GAME_COINS", "5000"}, {"LAST_DAILY", std::nullopt}};
    std::vector<Target> targets;
    targets.push_back(WebReply(
        "app record",
        Network::AppResponse{
            {.Name = "Shardvane", .Version = "1.4.2", .GameID = "g", .AppID = "a", .ForceUpdateEnabled = true}},
        scratch));
    targets.push_back(
        WebReply("guest sign-in",
                 Network::GuestAuthResponse{
                     .JWT = "header.body.sign", .UserID = "u", .UserName = "Ada", .Timestamp = 1704067200},
                 scratch));
    targets.push_back(WebReply("network sign-in",
                               Network::RealAuthResponse{.JWT = "header.body.sign",
                                                         .UserID = "u",
                                                         .UserName = "Ada",
                                                         .Network = "GOOGLE_PLAY_GAMES",
                                                         .NetworkID = "n",
                                                         .Timestamp = 1704067200},
                               scratch));
    targets.push_back(
        WebReply("leaderboard list",
                 Network::LeaderboardCollectionResponse{
                     .Leaderboards = std::vector{Network::LeaderboardResource{.ID = "levels", .Scores = scores},
                                                 Network::LeaderboardResource{.ID = "coins", .Scores = scores}}},
                 scratch));
    targets.push_back(
        WebReply("properties list", Network::PropertiesLoadVariablesResponse{.Sections = {section, section}}, scratch));
    targets.push_back(WebReply("acknowledgement", Network::OkResponse{.Message = "ok"}, scratch));
    return targets;
}

// --- All of them ----------------------------------------------------------------------------------------------------

std::string Shipped(std::string_view path) {
    std::ifstream file(fs::path(SHARDVANE_ASSETS_DIR) / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Half of every parser's inputs are damaged bytes, half are of the wrong shape.
std::function<std::string(Random&)> Either(std::vector<std::string> seeds,
                                           std::function<std::string(Random&)> wrongShape) {
    return [seeds = std::move(seeds), wrongShape = std::move(wrongShape)](Random& random) {
        return Fuzz::OneIn(random, 2) ? Fuzz::Damaged(random, seeds) : wrongShape(random);
    };
}

std::vector<Target> Targets(const Scratch& scratch, const SaveMaker& saves) {
    std::vector<Target> targets;
    const auto readSave = [&scratch](const std::string& bytes) { return ReadSave(scratch, bytes); };
    targets.push_back({"save", Either({saves.written}, [&saves](Random& r) { return saves.WrongPlain(r); }), readSave});
    targets.push_back(
        {"sealed save", Either({saves.written}, [&saves](Random& r) { return saves.WrongSealed(r); }), readSave});

    targets.push_back({"stored records",
                       Either({kStoredRecords.dump()}, [](Random& r) { return Fuzz::WrongShape(r, kStoredRecords); }),
                       [&scratch](const std::string& text) { return ReadStoredRecords(scratch, text); }});

    const std::string garage = Shipped("Translations/langs/garage.txt").substr(0, 4000);
    std::vector<std::string> lines;
    for (const std::string_view line : StringHelpers::Lines(std::string_view(garage).substr(0, garage.rfind('\n')))) {
        lines.emplace_back(line);
    }
    targets.push_back({"translations", Either({garage}, [lines](Random& r) { return WrongTranslations(r, lines); }),
                       [&scratch](const std::string& text) { return ReadTranslations(scratch, text); }});

    const std::string configuration = Shipped("game.properties.txt");
    const Json configurationShape = Json::parse(configuration);
    targets.push_back(
        {"configuration",
         Either({configuration}, [configurationShape](Random& r) { return Fuzz::WrongShape(r, configurationShape); }),
         [&scratch, configuration](const std::string& text) {
             return ReadConfiguration(scratch, text, configuration);
         }});

    const VideoMessage advert{.videoType = "RewardAd", .videoId = 11, .um_Str = "", .result = 1};
    const Json advertShape = Json::parse(advert.ToJson());
    targets.push_back({"advert message",
                       Either({advert.ToJson()}, [advertShape](Random& r) { return Fuzz::WrongShape(r, advertShape); }),
                       [&scratch](const std::string& text) { return ReadAdvertMessage(scratch, text); }});

    const Machine machine(scratch); // a score is made with the device's clock
    for (Target& reply : WebReplies(scratch)) targets.push_back(std::move(reply));
    return targets;
}

/// The same input for the same seed, parser and number, however many came before it.
std::string Input(const Target& target, std::uint64_t seed, long iteration) {
    std::seed_seq sequence{seed, static_cast<std::uint64_t>(iteration), std::hash<std::string>()(target.name)};
    Random random(sequence);
    return target.make(random);
}

/// Parses the command line and feeds each parser in turn. Gives the exit status.
int Run(int count, char** arguments) {
    std::uint64_t seed = 1;
    long iterations = 2000;
    long only = 0;
    long patience = 10;
    std::string chosen;
    CLI::App line("Feeds the game's parsers with damaged and wrongly shaped inputs, from one seed.", "shardvane-fuzz");
    line.add_option("--seed", seed, "Of the inputs")->type_name("N");
    line.add_option("--iterations", iterations, "Inputs for each parser")->check(CLI::PositiveNumber);
    line.add_option("--target", chosen, "Only this parser, by the name that the report gives it");
    line.add_option("--only", only, "Only the input of this number, fed in this process")->check(CLI::PositiveNumber);
    line.add_option("--patience", patience, "Seconds that one input may take")->check(CLI::PositiveNumber);
    CLI11_PARSE(line, count, arguments);

    const Scratch scratch;
    const SaveMaker saves(scratch);
    const Fuzz::Limits limits{.patience = std::chrono::seconds(patience)};
    bool faulty = false;
    for (const Target& target : Targets(scratch, saves)) {
        if (!chosen.empty() && target.name != chosen) continue;
        if (only > 0) {
            fmt::print("{}: input {} {}\n", target.name, only,
                       target.feed(Input(target, seed, only)) ? "taken" : "refused");
            continue;
        }
        const Fuzz::Tally tally = Fuzz::Supervise(
            iterations, limits, [&](long iteration) { return target.feed(Input(target, seed, iteration)); });
        fmt::print("{}: {} inputs from seed {}: {} taken, {} refused as documented, {} escaped\n", target.name,
                   iterations, seed, tally.taken, tally.refused, tally.escapes.size());
        for (const Fuzz::Tally::Escape& escape : tally.escapes | std::views::take(5)) {
            fmt::print(stderr,
                       "FAULT in the {} parser at input {}: {}\n  repeat it with: shardvane-fuzz --seed {} --target "
                       "'{}' --only {}\n",
                       target.name, escape.iteration, escape.what, seed, target.name, escape.iteration);
        }
        faulty = faulty || !tally.escapes.empty();
    }
    return faulty ? 1 : 0;
}

} // namespace

int main(int count, char** arguments) {
    try {
        return Run(count, arguments);
    } catch (const std::exception& failure) { // before any parser was fed, such as no room for the scratch folder
        fmt::print(stderr, "shardvane-fuzz: {}\n", failure.what());
        return 1;
    }
}
