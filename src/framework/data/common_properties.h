#pragma once

#include "framework/data/base_properties.h"
#include "framework/data/cloud_variable.h"

#include <limits>

namespace Extensions::Ostrovane::Data {

/// Where the player was asked for a review, and whether they went to write one.
class ReviewProperties final : public IProperties {
    static constexpr std::string_view kSection = "GAME_REVIEW";

    /// Each level follows a comma.
    CloudString _levels{kSection, "GAME_REVIEW_LEVELS", PersistenceType::Latest};

public:
    CloudBool Finished{kSection, "GAME_REVIEW_FINISHED", PersistenceType::Latest};

    void Set(int level);
    bool IsShowed(int level) const;

    PropertyMap ToProperties() const override { return {}; }
};

/// What any game remembers: the level, the sessions and the settings. Times are seconds since 1970, UTC.
class CommonProperties final : public BaseProperties {
    using enum PersistenceType;

    static constexpr std::string_view kSection = "GAME";
    static constexpr int kUnsetTime = std::numeric_limits<int>::min();

public:
    static constexpr int DEFAULT_LEVEL = 1;

    ReviewProperties Review;
    CloudInt Level{kSection, "GAME_LEVEL", Latest, DEFAULT_LEVEL};
    CloudInt FirstSessionTime{kSection, "GAME_FIRST_SESSION_TIME", Latest, kUnsetTime};
    CloudInt BeginSessionTime{kSection, "GAME_LAST_SESSION_TIME", Latest};
    CloudInt EndSessionTime{kSection, "GAME_END_SESSION_TIME", Latest};
    CloudInt Deaths{kSection, "GAME_PLAYER_DEATHS", Latest};
    CloudInt Wins{kSection, "GAME_PLAYER_WINS", Latest};
    CloudBool BackgroundSoundsSettingEnabled{kSection, "GAME_SETTINGS_BACKGROUND_SOUNDS", Latest, true};
    CloudBool GameSoundsSettingEnabled{kSection, "GAME_SETTINGS_GAME_SOUNDS", Latest, true};
    CloudBool VibroSettingEnabled{kSection, "GAME_SETTINGS_VIBRO", Latest, true};
    CloudBool IOSTrackingPermissions{kSection, "GAME_IOS_TRACKING", Latest};
    CloudBool RewardSignIn{kSection, "REWARD_SIGN_IN", Latest};
    /// The newest version of the application that is known to exist.
    CloudString Version{kSection, "NEW_VERSION", Latest};

    CloudInt& LevelSelected = Level;
    int PreviousLevel() const { return Level - 1; }

    bool IsFirstSession() const { return FirstSessionTime == kUnsetTime; }
    void BeginSession();
    void EndSession();

    /// Whether `Version` is newer than the running one, which it becomes while it is empty.
    bool RequiresUpgrade();

    PropertyMap ToProperties() const override;
};

} // namespace Extensions::Ostrovane::Data
