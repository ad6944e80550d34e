#pragma once

#include "framework/framework.h"

#include <map>
#include <string>
#include <string_view>

namespace Extensions::Ostrovane::Data {

/// The configuration that ships with the game: identifiers, addresses and settings. What it leaves out reads as empty.
class GlobalProperties {
public:
    static constexpr std::string_view DEV_ENV = "dev";
    static constexpr std::string_view PROD_ENV = "prod";

    using Settings = std::map<std::string, std::string, std::less<>>;

    /// The app's id in each store.
    struct GameAppResource {
        std::string EditorID, UdpID, GoogleID, HuaweiID, TaptapID, AmazonID, FacebookID, AppleID;
    };

    struct GameEnvResource {
        std::string GameID;
        GameAppResource App;
        Settings Leaderboards;
    };

    /// Opens the encrypted preferences. Never log or show it.
    struct GameStorageResource {
        std::string Password, Salt;
    };

    struct GameNotificationsResource {
        std::string OneSignalAppId;
    };

    struct GameAdEnvResource {
        Settings Android, Apple;
    };

    struct GameAdsResource {
        GameAdEnvResource Dev, Prod;

        /// Throws for a key that is not set.
        const std::string& Get(std::string_view key) const;
        const std::string& AppID() const { return Get("app_id"); }
    };

    struct GameSettingsResource {
        std::string PrivacyUrl, TermsUrl, InstallUrl, HomeUrl, InstagramUrl, TwitterUrl, TelegramUrl, FacebookUrl;
        std::string AmazonUrl, AppleUrl, GoogleUrl, MoreGamesUrl;
        GameEnvResource Dev, Prod;
        GameStorageResource Storage;
        GameNotificationsResource Notifications;
        GameAdsResource Admob;
    };

    /// Reads "game.properties" or, when that is missing or unusable, its copy in "settings". Throws when both fail.
    static void Load();

    static const std::string& GameId() { return Get().Prod.GameID; }
    static const std::string& AppId();
    static const std::string& LeaderboardCoinsId() { return Get().Prod.Leaderboards.at("coins"); }
    static const std::string& LeaderboardLevelsId() { return Get().Prod.Leaderboards.at("levels"); }
    static const GameStorageResource& Storage() { return Get().Storage; }
    static const GameNotificationsResource& Notifications() { return Get().Notifications; }
    static const GameAdsResource& Admob() { return Get().Admob; }

    static const std::string& PrivacyUrl() { return Get().PrivacyUrl; }
    static const std::string& TermsUrl() { return Get().TermsUrl; }
    static const std::string& InstallApp() { return Get().InstallUrl; }
    static const std::string& Website() { return Get().HomeUrl; }
    static const std::string& InstagramUrl() { return Get().InstagramUrl; }
    static const std::string& FacebookUrl() { return Get().FacebookUrl; }
    static const std::string& AmazonApp() { return Get().AmazonUrl; }
    static const std::string& AppleApp() { return Get().AppleUrl; }
    static const std::string& GooglePlayApp() { return Get().GoogleUrl; }
    static const std::string& MoreGamesUrl() { return Get().MoreGamesUrl; }
    /// Where a newer version is to be had.
    static const std::string& UpgradeApp();

private:
    static GameSettingsResource& Get() { return RunState<GameSettingsResource>(); }
};

} // namespace Extensions::Ostrovane::Data
