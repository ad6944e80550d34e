/*
 * Reads the shipped configuration from JSON into the one settings object that the accessors share.
 * `Load` tries the main resource and then the fallback; for each, `Read` checks the text, parses
 * it and has the section readers fill a complete result, and a failure moves on to the next
 * resource. `Load` has to succeed before the accessors have anything to give.
 */
#include "framework/data/global_properties.h"

#include "engine/core/nesting.h"
#include "engine/core/resources.h"
#include "engine/services/device.h"

#include <nlohmann/json.hpp>

namespace Extensions::Ostrovane::Data {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kResource = "game.properties";
constexpr std::string_view kFallbackResource = "StreamingAssets/settings/game.properties";

/// A missing or null member reads as `T`'s empty value, and so does every member of one.
template <class T = std::string>
T Member(const Json& record, std::string_view name) {
    // `value` throws on a null record, so an absent section is answered here. That lets lookups be
    // chained: without "ads", the "admob" inside it reads as null too, and each setting below ends
    // up empty.
    if (record.is_null()) return {};
    // Fetched as JSON first, because an explicit null would make a direct read as a string throw.
    const Json member = record.value(std::string(name), Json());
    return member.is_null() ? T() : member.get<T>();
}

GlobalProperties::GameEnvResource ReadEnvironment(const Json& environment) {
    const auto apps = Member<Json>(environment, "apps");
    return {.GameID = Member(environment, "game_id"),
            .App = {.EditorID = Member(apps, "editor"),
                    .UdpID = Member(apps, "udp"),
                    .GoogleID = Member(apps, "google"),
                    .HuaweiID = Member(apps, "huawei"),
                    .TaptapID = Member(apps, "taptap"),
                    .AmazonID = Member(apps, "amazon"),
                    .FacebookID = Member(apps, "facebook"),
                    .AppleID = Member(apps, "apple")},
            .Leaderboards = Member<GlobalProperties::Settings>(environment, "leaderboards")};
}

GlobalProperties::GameAdEnvResource ReadAdverts(const Json& environment) {
    return {.Android = Member<GlobalProperties::Settings>(environment, "android"),
            .Apple = Member<GlobalProperties::Settings>(environment, "ios")};
}

GlobalProperties::GameSettingsResource ReadSettings(const Json& root) {
    const auto storage = Member<Json>(root, "storage");
    const auto adverts = Member<Json>(Member<Json>(root, "ads"), "admob");
    return {.PrivacyUrl = Member(root, "privacy_url"),
            .TermsUrl = Member(root, "terms_url"),
            .InstallUrl = Member(root, "install_url"),
            .HomeUrl = Member(root, "home_url"),
            .InstagramUrl = Member(root, "instagram_url"),
            .TwitterUrl = Member(root, "twitter_url"),
            .TelegramUrl = Member(root, "telegram_url"),
            .FacebookUrl = Member(root, "facebook_url"),
            .AmazonUrl = Member(root, "amazon_url"),
            .AppleUrl = Member(root, "apple_url"),
            .GoogleUrl = Member(root, "google_url"),
            .MoreGamesUrl = Member(root, "more_games_url"),
            .Dev = ReadEnvironment(Member<Json>(root, GlobalProperties::DEV_ENV)),
            .Prod = ReadEnvironment(Member<Json>(root, GlobalProperties::PROD_ENV)),
            .Storage = {.Password = Member(storage, "password"), .Salt = Member(storage, "salt")},
            .Notifications = {.OneSignalAppId = Member(Member<Json>(root, "notifications"), "onesignal")},
            .Admob = {.Dev = ReadAdverts(Member<Json>(adverts, GlobalProperties::DEV_ENV)),
                      .Prod = ReadAdverts(Member<Json>(adverts, GlobalProperties::PROD_ENV))}};
}

// Each failure leaves as an exception, so that `Load` can turn to the other resource.
GlobalProperties::GameSettingsResource Read(std::string_view resource) {
    const auto text = Resources::LoadText(resource);
    if (!text) throw std::runtime_error(fmt::format("missing Resources/{}.txt", resource));
    // The nesting is judged on the raw text, before the parser builds a document from it.
    if (!IsShallowJson(*text)) throw std::runtime_error(fmt::format("{} nests too deep to be read", resource));
    try {
        // Wrong member types surface while the settings are being filled, so this step has to be
        // inside the `try` along with the parse.
        auto settings = ReadSettings(Json::parse(*text));
        // Any other key would make the saved game unreadable.
        if (settings.Storage.Password.empty() || settings.Storage.Salt.empty()) {
            // Neither handler below catches this type, so it reaches `Load` with its message
            // unchanged.
            throw std::runtime_error(fmt::format("{} lacks the storage password or salt", resource));
        }
        return settings;
    } catch (const Json::parse_error& failure) {
        // The parser's own message quotes the text, which may be the password.
        throw std::runtime_error(fmt::format("{} is not valid JSON: see byte {}", resource, failure.byte));
    } catch (const Json::type_error& failure) {
        // A type error names the JSON types that clashed rather than quoting the value.
        throw std::runtime_error(fmt::format("{} has a member of the wrong type: {}", resource, failure.what()));
    }
}

} // namespace

const std::string& GlobalProperties::GameAdsResource::Get(std::string_view key) const {
    // The editor reads the development set and a device the production one, from the Android map
    // in both cases. The reference returned points into that map, so it does not outlast another
    // successful `Load`.
    const Settings& settings = (Device::Get().IsEditor() ? Dev : Prod).Android;
    // `Settings` compares transparently, so the view is looked up without building a string.
    const auto found = settings.find(key);
    // An entry that is present but empty is returned, not refused.
    if (found == settings.end()) throw std::runtime_error("missing values in settings");
    return found->second;
}

void GlobalProperties::Load() {
    for (const std::string_view resource : {kResource, kFallbackResource}) {
        try {
            // `Read` finishes before the assignment, so a failed attempt leaves the shared
            // settings as they were.
            Get() = Read(resource);
            return;
        } catch (const std::exception& failure) {
            // A failure of the first resource is logged even when the second then succeeds.
            Log::Error("{}", failure.what());
        }
    }
    constexpr const char* kFailure = "Failed to load AssetBundle `settings`!";
    Log::Error("{}", kFailure);
    throw std::runtime_error(kFailure);
}

const std::string& GlobalProperties::AppId() {
    return Device::Get().IsEditor() ? Get().Dev.App.EditorID : Get().Prod.App.GoogleID;
}

const std::string& GlobalProperties::UpgradeApp() { return Device::Get().IsEditor() ? InstallApp() : GooglePlayApp(); }

} // namespace Extensions::Ostrovane::Data
