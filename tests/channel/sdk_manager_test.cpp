/*
 * Tests how SdkManager talks to a channel SDK and counts days. The fixture installs an SDK that
 * records its calls, and Answer sends messages back through that SDK's signal. Reward callbacks
 * add a letter to `rewards`, so the string shows which ones ran and how often. The day tests move
 * the test platform's calendar and check what the manager keeps in the preferences.
 */
#include "channel/sdk_manager.h"

#include "engine/services/channel_sdk.h"
#include "engine/services/preferences.h"
#include "support/framework_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;
using namespace std::chrono_literals;

using enum SdkManager::VideoType;

struct RecordedSdk : ChannelSdk {
    void Call(std::string_view method, std::optional<std::string_view> argument) override {
        // A missing argument and an empty one are recorded alike, as "method()".
        calls.push_back(fmt::format("{}({})", method, argument.value_or("")));
    }
    std::vector<std::string> calls;
};

struct Bridge : Testing::FrameworkTest {
    void Answer(std::string_view message) { sdk.messageSent.Emit("AndroidCallBackUnity", message); }
    std::function<void()> Reward(char mark) {
        return [this, mark] { rewards += mark; };
    }

    // Installed before the manager is made, since members are initialized in the order of their
    // declaration.
    RecordedSdk& sdk = ChannelSdk::Install<RecordedSdk>();
    Handle<SdkManager> bridge = Make<SdkManager>();
    Preferences& preferences = Preferences::Get();
    std::string rewards;
};

TEST_F(Bridge, EachKindOfAdvertGoesToItsOwnMethodIfItHasOne) {
    // The expected list fixes both order and number, so a type without a method must leave no
    // call.
    for (const auto type : kValuesOf<SdkManager::VideoType>) bridge->ShowAd(type, {}, "", 11);
    EXPECT_THAT(
        sdk.calls,
        ElementsAre(StartsWith("showBannerAd("), StartsWith("showIntersAd("),
                    R"(showRewardAd({"videoType":"RewardAd","videoId":11,"itemDesc":null,"um_Str":"","result":0}))",
                    StartsWith("showBannerHide("), StartsWith("shownativePic("), StartsWith("shownativePicHide(")));
}

TEST_F(Bridge, EveryRewardMessageRunsTheLatestCallbackOfItsId) {
    bridge->ShowAd(RewardAd, Reward('a'), "", 11);
    bridge->ShowAd(RewardAd, Reward('b'), "", 11);
    bridge->ShowAd(IntersAd, {}, "", 201);
    // The first two messages pay "b" each, whatever the case of the type or the result. The others
    // have another type, an id never asked for, or one asked for with an empty callback.
    Answer(R"({"videoType":"RewardAd","videoId":11})");
    Answer(R"({"videoType":"rewardad","videoId":11,"result":-1})");
    Answer(R"({"videoType":"BannerAd","videoId":11})");
    Answer(R"({"videoType":"RewardAd","videoId":12})");
    Answer(R"({"videoType":"RewardAd","videoId":201})");
    EXPECT_EQ(rewards, "bb");
}

TEST_F(Bridge, AMalformedMessageIsLoggedAndPaysNothing) {
    bridge->ShowAd(RewardAd, Reward('a'), "", 11);
    const std::string deep = R"({"videoType":"RewardAd","videoId":11,"itemDesc":)" + Testing::NestedTooDeep() + "}";
    // 4294967307 is 2^32 + 11 and would pass for id 11 if cut to 32 bits.
    for (const std::string& message : {std::string(), std::string("[]"), std::string(R"({"videoId":11})"),
                                       std::string(R"({"videoType":"Prize","videoId":11})"),
                                       std::string(R"({"videoType":"RewardAd","videoId":4294967307})"), deep}) {
        Answer(message);
        EXPECT_THAT(log.TakeErrors(), SizeIs(1)) << message;
    }
    EXPECT_EQ(rewards, "");
}

TEST_F(Bridge, ARewardWhoseOwnerIsGoneDoesNothing) {
    Object& screen = Object::Create("Screen");
    bridge->ShowAd(RewardAd, BindTo(screen, Reward('a')), "", 11);
    screen.DestroyNow();
    Answer(R"({"videoType":"RewardAd","videoId":11})");
    EXPECT_EQ(rewards, "");
}

TEST_F(Bridge, DaysAreCountedInLocalMidnightsAndNeverBackwards) {
    EXPECT_EQ(preferences.GetString("FirstStr"), "2024_3_7");
    EXPECT_EQ(preferences.GetInt("isFirt"), 1);
    platform.calendar->utcOffset = 2h;
    // The moves add up. Local midnight comes 10 hours after the start, so 9:59 is still day 0 and
    // one minute more is day 1. Fourteen days later it is day 15, which ShowNorDay gives as 1.
    // Going back 30 days gives 0, not -15.
    const std::pair<std::chrono::minutes, int> moves[] = {{9h + 59min, 0}, {1min, 1}, {24h * 14, 15}, {24h * -30, 0}};
    for (const auto& [move, days] : moves) {
        platform.calendar->Move(move);
        EXPECT_EQ(bridge->GetSpaceDay(), days);
        EXPECT_EQ(bridge->ShowNorDay(), days % 7);
    }
}

TEST_F(Bridge, AMalformedFirstDateCountsAsToday) {
    // Month 257 would become 1 if cut to 8 bits, and the last year does not fit into 32.
    for (const char* date : {"", "soon", "2024_3", "2023_2_30", "2023_257_1", "-5_1_1", "99999999999_1_1"}) {
        preferences.SetString("FirstStr", date);
        EXPECT_EQ(bridge->GetSpaceDay(), 0) << date;
    }
}

TEST_F(Bridge, AStartAfterTheFirstWeekForgetsThatWeeksClaimsOnly) {
    for (const char* key : {"day_1", "day_7", "day_8"}) preferences.SetInt(key, 1);
    platform.calendar->Move(24h * 6);
    // Another manager stands for another start; six days on is still within the first week.
    Make<SdkManager>();
    EXPECT_TRUE(preferences.HasKey("day_1"));

    platform.calendar->Move(24h);
    Make<SdkManager>();
    EXPECT_FALSE(preferences.HasKey("day_1") || preferences.HasKey("day_7"));
    EXPECT_TRUE(preferences.HasKey("day_8"));
    EXPECT_EQ(preferences.GetString("FirstStr"), "2024_3_7");
}

} // namespace
