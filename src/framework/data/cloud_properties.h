#pragma once

#include "framework/data/base_properties.h"
#include "framework/data/cloud_variable.h"

namespace Extensions::Ostrovane::Data {

/// Who the player is to the web service and to the networks that they signed in through.
class CloudProperties final : public BaseProperties {
    using enum PersistenceType;

    static constexpr std::string_view kSection = "CLOUD";

public:
    CloudProperties();

    /// The web service's token. Never log it.
    CloudString JWT{kSection, "CLOUD_JWT", Latest};
    CloudBool GDPR{kSection, "CLOUD_GDPR", Latest};
    CloudBool GDPRConsent{kSection, "CLOUD_GDPR_CONSENT", Latest};
    CloudString UserID{kSection, "CLOUD_USER_ID", Latest};
    CloudString FacebookAccessToken{kSection, "CLOUD_FACEBOOK_ACCESS_TOKEN", Latest};
    CloudString FacebookID{kSection, "CLOUD_FACEBOOK_USER_ID", Latest};
    CloudString FacebookEmail{kSection, "CLOUD_FACEBOOK_EMAIL", Latest};
    CloudString FacebookName{kSection, "CLOUD_FACEBOOK_NAME", Latest};
    CloudString AppleToken{kSection, "CLOUD_APPLE_TOKEN", Latest};
    CloudString AppleID{kSection, "CLOUD_APPLE_ID", Latest};
    CloudString AppleEmail{kSection, "CLOUD_APPLE_EMAIL", Latest};
    CloudString AppleName{kSection, "CLOUD_APPLE_NAME", Latest};
    CloudString GoogleID{kSection, "CLOUD_GOOGLE_ID", Latest};
    CloudString GoogleName{kSection, "CLOUD_GOOGLE_NAME", Latest};
    CloudString GooglePlayGamesID{kSection, "CLOUD_GOOGLE_PLAY_GAMES_ID", Latest};
    CloudString GooglePlayGamesName{kSection, "CLOUD_GOOGLE_PLAY_GAMES_NAME", Latest};
    CloudString GameCenterID{kSection, "CLOUD_GAME_CENTER_ID", Latest};
    CloudString GameCenterName{kSection, "CLOUD_GAME_CENTER_NAME", Latest};
    CloudString GuestName{kSection, "CLOUD_GUEST_NAME", Latest};
    CloudString NetworkName{kSection, "CLOUD_NETWORK", Latest};
    CloudString NetworkID{kSection, "CLOUD_NETWORK_ID", Latest};
    CloudBool IsSDKSignedIn{kSection, "CLOUD_SDK_SIGNED_IN", Latest};

    const std::string DeviceID;
    const std::string Platform;
    /// The time of the web service's latest reply, on the local clock.
    std::optional<DateTime> ServerTime;

    std::string Email() const;
    std::string UserName() const;
    /// Whether the web service has confirmed today's date.
    bool NoDateTimeTricks() const;

    PropertyMap ToProperties() const override;
};

} // namespace Extensions::Ostrovane::Data
