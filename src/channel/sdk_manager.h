#pragma once

#include "engine/core/object.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The door to the publisher's channel SDK: adverts, toasts and dialogs. It also counts the days since the first
/// start, for the sign-in calendar.
class SdkManager final : public Engine::Component, public Engine::Singleton<SdkManager> {
public:
    // clang-format off
    enum class VideoType {
        SplashAd, BannerAd, IntersAd, FullAd, RewardAd, BannerResume, BannerHide, nativePic, nativePicHide
    };
    // clang-format on

    static constexpr int kDaysInCycle = 7;
    /// The plain preference that is 1 once the player has won a level.
    static constexpr std::string_view kLevelWonKey = "isLevelTwo";
    /// The plain preference that is 1 once the bonus of that day, counted from 1, has been claimed.
    static std::string DayKey(int day);

    /// Set by the screens that end a level; the garage reads and clears it.
    bool isShowPaodan = false;
    /// While a picture advert shows, no banner is asked for.
    bool isShowNativePic = false;
    /// Sends nothing and grants every reward at once. Switched off at creation.
    bool isTest = true;

    /// `reward`, which may be empty, runs whenever the SDK reports a rewarded advert of this id, until a later request
    /// replaces it. Make it with `BindTo`, so that it does nothing once its owner is gone.
    void ShowAd(VideoType videoType, std::function<void()> reward, std::string_view um_str, int videoId);
    /// The SDK's answer, a `VideoMessage` in JSON. The SDK addresses it by this name.
    void AndroidCallBackUnity(std::string_view message);

    void ShowToast(std::string_view str);
    void ShowLogin();
    void ShowExit();
    /// The SDK's own analytics.
    void ShowYouMeng(std::string_view str);

    /// The local date of the first start, as in 2024_3_7.
    std::string GetFirstTime() const;
    void SetFirstTime();
    void SetFirstStartTime();
    /// Local midnights since the first start; never negative.
    int GetSpaceDay() const;
    /// The day of the seven-day cycle, from 0.
    int ShowNorDay() const;
    /// Once the first week is over, forgets its claims.
    void ShowCanQian();

private:
    void OnCreate() override;
    void OnMessage(std::string_view method, std::string_view message);

    std::map<int, std::function<void()>> _rewardDic;
};
