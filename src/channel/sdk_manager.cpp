/*
 * Sends the game's requests to the channel SDK as a method name with an optional text, and leads
 * the SDK's reports back to the rewards waiting for them. ShowAd files a reward under the advert's
 * id, and AndroidCallBackUnity finds it again by the id in the report. A second strand keeps the
 * date of the first start in the preferences and derives the sign-in day counts from it. OnCreate
 * sets up both: it takes over as the instance, connects to the SDK's messages, records a first
 * start and then clears old claims.
 */
#include "channel/sdk_manager.h"

#include "channel/video_message.h"
#include "engine/services/calendar.h"
#include "engine/services/channel_sdk.h"
#include "engine/services/preferences.h"
#include "framework/utilities/string_helpers.h"

using namespace Extensions::Ostrovane;

namespace {

using VideoType = SdkManager::VideoType;

constexpr std::string_view kStartedKey = "isFirt";
constexpr std::string_view kFirstDateKey = "FirstStr";

/// Empty for the types that the SDK has no method for.
std::string_view MethodFor(VideoType type) {
    // SplashAd, FullAd and BannerResume fall to the default, and ShowAd then makes no call for
    // them.
    switch (type) {
    case VideoType::BannerAd: return "showBannerAd";
    case VideoType::IntersAd: return "showIntersAd";
    case VideoType::RewardAd: return "showRewardAd";
    case VideoType::BannerHide: return "showBannerHide";
    case VideoType::nativePic: return "shownativePic";
    case VideoType::nativePicHide: return "shownativePicHide";
    default: return {};
    }
}

// A report with an unknown name throws here, before its reward is looked up.
VideoType ParseVideoType(std::string_view name) {
    for (const VideoType type : kValuesOf<VideoType>) {
        if (StringHelpers::EqualsIgnoringCase(NameOf(type), name)) return type;
    }
    throw std::invalid_argument(fmt::format("unknown videoType: {}", name));
}

// Reads back what SetFirstTime writes. 2024_3_7 gives midnight of that day; 2024_2_30 has three
// good numbers but fails the calendar check, and an empty preference fails the field count.
std::optional<std::chrono::sys_days> ParseDate(std::string_view text) {
    const auto fields = StringHelpers::Split(text, '_');
    if (fields.size() != 3) return std::nullopt;
    const auto year = StringHelpers::ParseNumber<std::int16_t>(fields[0]);
    const auto month = StringHelpers::ParseNumber<std::uint8_t>(fields[1]);
    const auto day = StringHelpers::ParseNumber<std::uint8_t>(fields[2]);
    if (!year || !month || !day || *year < 1) return std::nullopt;
    const auto date = std::chrono::year(*year) / *month / *day;
    if (!date.ok()) return std::nullopt;
    return date;
}

/// A failing SDK never stops the game.
void Call(std::string_view method, std::optional<std::string_view> argument = std::nullopt) {
    Guarded([&] { ChannelSdk::Get().Call(method, argument); });
}

} // namespace

std::string SdkManager::DayKey(int day) { return fmt::format("day_{}", day); }

void SdkManager::ShowAd(VideoType videoType, std::function<void()> reward, std::string_view um_str, int videoId) {
    if (isTest) {
        Log::Info("调用播放广告:{}", NameOf(videoType));
        if (reward) reward();
        return;
    }
    Log::Info("videoType:{}", NameOf(videoType));
    const VideoMessage request{
        .videoType = std::string(NameOf(videoType)), .videoId = videoId, .um_Str = std::string(um_str)};
    const std::string json = request.ToJson();
    Log::Info("sendStr:{}", json);
    // Stored before the call goes out, so that a report arriving while the call still runs finds
    // it.
    _rewardDic[videoId] = std::move(reward);
    if (const std::string_view method = MethodFor(videoType); !method.empty()) Call(method, json);
}

void SdkManager::AndroidCallBackUnity(std::string_view message) {
    Guarded([&] {
        const VideoMessage report = VideoMessage::FromJson(message);
        report.Print();
        const VideoType type = ParseVideoType(report.videoType);
        Log::Info("{}", NameOf(type));
        const auto stored = _rewardDic.find(report.videoId);
        // A report of another type ends here even if a reward is stored under its id.
        if (type != VideoType::RewardAd || stored == _rewardDic.end()) return;
        // A copy, because the reward may ask for the same advert again.
        if (const auto reward = stored->second) reward();
    });
}

void SdkManager::ShowToast(std::string_view str) { Call("ShowToast", str); }

void SdkManager::ShowLogin() {
    Log::Info("调用登录方法");
    Call("ShowLogin");
}

void SdkManager::ShowExit() {
    Log::Info("调用退出方法");
    Call("ShowExit");
}

void SdkManager::ShowYouMeng(std::string_view str) { Call("ShowYouMeng", str); }

std::string SdkManager::GetFirstTime() const { return Preferences::Get().GetString(kFirstDateKey); }

void SdkManager::SetFirstTime() {
    // Rounding down to whole days drops the time of day, which a calendar date cannot hold.
    const std::chrono::year_month_day today = std::chrono::floor<std::chrono::days>(Calendar::LocalNow());
    Preferences::Get().SetString(kFirstDateKey,
                                 fmt::format("{}_{}_{}", static_cast<int>(today.year()),
                                             static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day())));
}

void SdkManager::SetFirstStartTime() {
    // A date already stored is kept, so losing the started flag alone does not restart the count.
    if (GetFirstTime().empty()) SetFirstTime();
    Preferences::Get().SetInt(kStartedKey, 1);
}

int SdkManager::GetSpaceDay() const {
    using Days = std::chrono::duration<double, std::chrono::days::period>;
    const auto first = ParseDate(GetFirstTime());
    // The stored date stands for its midnight: a first start on 2024_3_7 at 23:00, seen on the 8th
    // at 01:00, is 25 hours, about 1.04 days, and counts as 1. A clock set back before the first
    // date gives 0, as does an unreadable date.
    const double days = first ? std::max(Days(Calendar::LocalNow() - *first).count(), 0.0) : 0.0;
    Log::Info("{}", days);
    return static_cast<int>(days);
}

int SdkManager::ShowNorDay() const {
    // Nine days since the first start give 9 % 7 = 2.
    const int day = GetSpaceDay() % kDaysInCycle;
    Log::Info("{}", day);
    return day;
}

void SdkManager::ShowCanQian() {
    const int days = GetSpaceDay();
    Log::Info("SpaceDay:{}", days);
    if (days < kDaysInCycle) return;
    Log::Info("清除上一周签到数据");
    // Claims are numbered from 1, so this covers day_1 to day_7, whereas ShowNorDay counts from 0.
    for (int day = 1; day <= kDaysInCycle; ++day) Preferences::Get().DeleteKey(DayKey(day));
}

void SdkManager::OnCreate() {
    // The start scene may be loaded again, and one bridge must hear each message once.
    if (Instance()) Instance()->Owner().DestroyNow();
    BecomeInstance();
    isTest = false;
    if (ChannelSdk* sdk = ChannelSdk::Find()) sdk->messageSent.Connect(*this, &SdkManager::OnMessage);
    Owner().KeepAcrossScenes();
    if (Preferences::Get().GetInt(kStartedKey) == 0) {
        Log::Info("isFirst...");
        SetFirstStartTime();
    }
    // Runs after the first start is recorded, so a new player's date is today, the count is 0 and
    // nothing is cleared.
    ShowCanQian();
}

void SdkManager::OnMessage(std::string_view method, std::string_view message) {
    if (method == "AndroidCallBackUnity") AndroidCallBackUnity(message);
}
