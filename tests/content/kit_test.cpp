/*
 * Builds the kit's widgets on a fresh screen and measures what a player would meet: how large and
 * reachable the buttons are, how a panel eases in, how a button pulses. The fixture supplies the
 * screen, and the tests let frames run before they look at rectangles, scales or opacity.
 */
#include "content/kit/animations.h"
#include "content/kit/kit.h"
#include "engine/ui/inspection.h"
#include "framework/data/resources_data_manager.h"
#include "framework/ui/audio_button.h"
#include "support/platform_test.h"

namespace Shardvane::Content {
namespace {

using namespace Extensions::Ostrovane;

class Kit : public Testing::PlatformTest {
protected:
    Element screen = AsScreen(Object::Create("screen"));
};

TEST_F(Kit, EveryButtonIsLargeEnoughForAFingerReachableAndHeard) {
    const Element panel = Panel(screen, "A title that is far too long for its ribbon");
    for (const auto add : {PrimaryButton, SecondaryButton, QuietButton, DangerButton}) add(panel, "text", "1", "play");
    // The 200 wide letters, like the overlong title above, strain the layout: text that pushed a
    // button past the reference width would fail the check on its right edge.
    AdvertButton(panel, "advert", std::string(200, 'w'));
    CoinButton(panel, "coins", "999.999B");
    RoundButton(panel, "round", "pause", 40);
    CloseButton(panel, "close");
    RunSeconds(1);

    const std::vector<Inspection::Button> buttons = Inspection::Buttons();
    // Four buttons from the loop and four from the single calls make 8. A missing one ends the
    // test here instead of quietly escaping the checks below.
    ASSERT_EQ(buttons.size(), 8U);
    for (const Inspection::Button& button : buttons) {
        SCOPED_TRACE(button.name);
        EXPECT_GE(std::min(button.rect.Size().x, button.rect.Size().y), Theme::kTouchSize);
        EXPECT_LE(button.rect.max.x, kReferenceSize.x);
        EXPECT_EQ(button.touchPoint, button.rect.Centre());
        EXPECT_TRUE(button.button->Owner().Get<AudioButton>());
    }
}

TEST_F(Kit, ADialogEasesInAfreshEachTimeHoweverSlowTheBattle) {
    Widget& panel = Panel(screen).Part<Widget>();
    // At this scale 0.4 s is just 0.02 s of game time, so a panel eased by scaled time would still
    // be too narrow when measured.
    Time::SetScale(0.05f);
    for (int showing = 0; showing < 2; ++showing) {
        // The second showing has to begin narrow again, although the first one left the panel at
        // its full width.
        screen.Hidden().Owner().SetActive(true);
        EXPECT_LT(panel.ScreenRect().Size().x, Theme::kPanelWidth);
        RunSeconds(0.4f);
        EXPECT_EQ(panel.ScreenRect().Size().x, Theme::kPanelWidth);
        EXPECT_EQ(panel.opacity, 1);
    }
}

TEST_F(Kit, AButtonPulsesAndRestsByTheFrameworksAnimationSets) {
    AddButtonAnimations();
    Object::Create("data").Add<ResourcesDataManager>();
    const Element button = PrimaryButton(screen, "play");

    button.Part<StateAnimator>().SetStates(ResourcesDataManager::ButtonAnimatorsData().Pulse);
    RunSeconds(0.5f);
    EXPECT_GT(button.Owner().local.scale.x, 1.03f);

    button.Part<StateAnimator>().SetStates(ResourcesDataManager::ButtonAnimatorsData().Normal);
    RunFrames();
    EXPECT_EQ(button.Owner().local.scale.x, 1);
}

} // namespace
} // namespace Shardvane::Content
