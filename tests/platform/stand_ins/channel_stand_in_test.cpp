#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "support/platform_test.h"

namespace Testing {
namespace {

using namespace Platform;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kRequest =
    R"({"videoType":"RewardAd","videoId":101,"itemDesc":null,"um_Str":"","result":0})";

class ChannelStandInTest : public PlatformTest, public Tracked {
protected:
    ChannelStandInTest() {
        platform.channel->advertsWait = false;
        channel.messageSent.Connect(*this, [this](std::string_view method, std::string_view message) {
            // The hold must be over before the message goes out, so that its receiver finds the
            // game running.
            EXPECT_FALSE(Application::IsHeld());
            messages.push_back(fmt::format("{} {}", method, message));
        });
    }

    void Press(std::string_view name) {
        const auto buttons = Inspection::Buttons();
        const auto button = std::ranges::find(buttons, name, &Inspection::Button::name);
        // A missing button ends only this helper; the test that called it goes on with its failure
        // noted.
        ASSERT_NE(button, buttons.end());
        InputFeed::Press(button->touchPoint.value());
        InputFeed::Release();
        RunFrames(3);
    }

    ChannelSdk& channel = ChannelSdk::Get();
    std::vector<std::string> messages;
};

TEST_F(ChannelStandInTest, ARewardedAdvertHoldsTheGameTwoSecondsAndThenReportsOnce) {
    channel.Call("showRewardAd", kRequest);
    // Asked again while the first advert shows: still only one report may follow.
    channel.Call("showRewardAd", kRequest);
    RunSeconds(1.9f);
    // Game time stands still although 1.9 seconds of frames have run, and the countdown shows its
    // last second.
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_THAT(Inspection::Texts(), Contains("1"));
    EXPECT_THAT(messages, IsEmpty());

    RunSeconds(5);
    // The request comes back field by field, null and empty text included, with only the result
    // turned from 0 to 1.
    EXPECT_THAT(messages, ElementsAre(R"(AndroidCallBackUnity {"videoType":"RewardAd","videoId":101,)"
                                      R"("itemDesc":null,"um_Str":"","result":1})"));
    EXPECT_THAT(Inspection::Texts(), IsEmpty());
}

TEST_F(ChannelStandInTest, ClosingAnAdvertEarlyGivesNoReward) {
    channel.Call("showRewardAd", kRequest);
    RunSeconds(1);
    Press("Advert.Close");
    EXPECT_FALSE(Application::IsHeld());
    RunSeconds(5);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(ChannelStandInTest, OtherAdvertsAreOnlyRecordedAndBadCallsLogged) {
    channel.Call("showIntersAd", R"({"videoType":"IntersAd","videoId":909})");
    channel.Call("showRewardAd", "{");
    channel.Call("showRewardAd", R"({"videoId":"1"})");
    channel.Call("showRewardAd", R"({"videoId":1,"itemDesc":)" + Testing::NestedTooDeep() + "}");
    channel.Call("showFullAd", kRequest);
    EXPECT_THAT(journal.adverts.Take(), ElementsAre(AdvertRequest{"showIntersAd", 909}));
    // One each for broken JSON, an identifier given as text, nesting too deep and a method it does
    // not take.
    EXPECT_EQ(log.TakeErrors().size(), 4);
    EXPECT_FALSE(Application::IsHeld());
    EXPECT_THAT(Inspection::Texts(), IsEmpty());
}

TEST_F(ChannelStandInTest, AToastReplacesTheOneBeforeAndGoesByItself) {
    channel.Call("ShowToast", "first");
    channel.Call("ShowToast", "second");
    RunSeconds(1);
    EXPECT_THAT(Inspection::Texts(), ElementsAre("second"));
    // Four seconds after the call in all, by which time the toast must have gone.
    RunSeconds(3);
    EXPECT_THAT(Inspection::Texts(), IsEmpty());
    EXPECT_THAT(journal.toasts.Take(), ElementsAre("first", "second"));
}

TEST_F(ChannelStandInTest, OnlyLeavingInTheExitDialogQuits) {
    // Both buttons close their dialog without asking to quit.
    for (const auto& [method, button] : {std::pair{"ShowLogin", "Login.Continue"}, {"ShowExit", "Exit.Stay"}}) {
        channel.Call(method);
        Press(button);
        EXPECT_THAT(Inspection::Buttons(), IsEmpty());
    }
    EXPECT_FALSE(Application::IsQuitRequested());
    channel.Call("ShowExit");
    Press("Exit.Leave");
    EXPECT_TRUE(Application::IsQuitRequested());
}

} // namespace
} // namespace Testing
