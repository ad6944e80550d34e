/*
 * Puts small scenes of interface components together, acts on them through fields, events or
 * direct calls, and reads back text, colours, positions, recorded effects and files. Components
 * that work over time get that time from RunFrames or RunSeconds, so a check placed before such a
 * call sees the earlier state. The two scrolling tests share the list that TenRows builds and run
 * no frames at all.
 */
#include "framework/components/loading_component.h"

#include "engine/core/application.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "framework/components/adverts.h"
#include "framework/components/buttons.h"
#include "framework/components/image_fill_gradient.h"
#include "framework/components/label_components.h"
#include "framework/components/layout_components.h"
#include "framework/components/shaker.h"
#include "framework/components/timeout.h"
#include "framework/data/with_properties.h"
#include "framework/ui/destroy_obj.h"
#include "support/framework_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;
using namespace std::chrono_literals;

using Widgets = Testing::FrameworkTest;

TEST_F(Widgets, TheLoadingWidgetShowsTheProgressAndLetsTheSceneIn) {
    Stage::AddScene("Next", [](Scene&) {});
    auto& loading = Make<LoadingComponent>();
    // The object has to outlive the change to scene Next, since its text and rotation are read
    // once that scene is current.
    loading.Owner().KeepAcrossScenes();
    loading.rectComponentCircle = loading.Owner();
    loading.textPercent = loading.Owner().Add<Label>();
    RunFrames();
    EXPECT_EQ(loading.textPercent->text, "0%");

    EventManager::EmitEvent("RUN_LOADING_START_SCENE", Stage::Load("Next"));
    RunFrames();
    EXPECT_EQ(Stage::SceneName(), "");
    RunFrames(4);
    EXPECT_EQ(loading.textPercent->text, "90%");
    EXPECT_EQ(Stage::SceneName(), "Next");
    EXPECT_LT(loading.Owner().Rotation(), 0);
}

TEST_F(Widgets, WithVibrationOffAShakeOnlyMovesTheCamera) {
    auto& camera = Make<Camera>();
    Make<Shaker>();
    EventManager::EmitEvent("CAMERA_SHAKE_VIBRATE");
    RunFrames(3);
    // Take has to remove what it returns: otherwise the 25 ms recorded here would still be there
    // for the IsEmpty check after the second shake.
    EXPECT_THAT(journal.vibrations.Take(), ElementsAre(25ms));
    EXPECT_EQ(camera.CurrentTremor().offset, Vec2(0));

    WithProperties::Common().VibroSettingEnabled = false;
    EventManager::EmitEvent("CAMERA_SHAKE");
    RunFrames(3);
    EXPECT_THAT(journal.vibrations.Take(), IsEmpty());
    EXPECT_NE(camera.CurrentTremor().offset, Vec2(0));
}

TEST_F(Widgets, AGradientFollowsTheFill) {
    auto& image = Make<UiImage>();
    image.Owner().Add<ImageFillGradient>().gradient = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // The three colours stand at fills 0, 0.5 and 1. A fill of 0.75 is halfway from the second to
    // the third, so red falls from 1 to 0.5 while green stays 1.
    const std::pair<float, Color> cases[] = {{0, {1, 0, 0}}, {0.75f, {0.5f, 1, 0}}, {1, {0, 1, 0}}};
    for (const auto& [fill, color] : cases) {
        image.fillAmount = fill;
        RunFrames();
        EXPECT_EQ(image.color, color) << fill;
    }
}

TEST_F(Widgets, ALongNameIsCutToItsCharactersEachTimeItIsShown) {
    Object& name = Object::Create("Name");
    // Kept inactive while it is put together, so that the text is in place when activation
    // triggers the cut.
    name.SetActive(false);
    auto& label = name.Add<Label>();
    name.Add<TruncateText>();
    label.text = "Commander of the Shards";
    name.SetActive(true);
    EXPECT_EQ(label.text, "Commander of...");

    name.SetActive(false);
    // Thirteen characters, of which twelve stay, as in "Commander of". Each takes three bytes in
    // UTF-8, so a limit counted in bytes would cut far earlier.
    label.text = "水晶碎片的指挥官与他的舰队";
    name.SetActive(true);
    EXPECT_EQ(label.text, "水晶碎片的指挥官与他的舰...");
}

/// Makes the object a list 600 high, and gives it ten rows 200 high.
std::vector<Object*> TenRows(Object& list) {
    list.Add<Widget>(Vec2(600));
    list.Add<Layout>(kVertical);
    std::vector<Object*> rows;
    rows.reserve(10);
    // Ten rows of 200 make 2000 of content in a window of 600, which leaves 1400 to scroll.
    for (int row = 0; row < 10; ++row) rows.push_back(&list.AddChild("Row").Add<Widget>(Vec2(kFill, 200)).Owner());
    return rows;
}

TEST_F(Widgets, TheSnapPositionOfARowBringsItsPivotToTheListsTopBeforeAnyFrameHasLaidItOut) {
    Object& list = Make<Canvas>().Owner().AddChild("List");
    const std::vector<Object*> rows = TenRows(list);
    auto& view = list.Add<ScrollView>();
    // With its pivot at the top instead of the centre, row 2 needs 2 * 200 = 400. The other rows
    // add half their height: row 5 needs 5 * 200 + 100 = 1100.
    rows[2]->Require<Widget>().pivot = Anchor::kTopLeft;

    // Row 9's position lies past the end of the list: it is the list that keeps a position within range.
    const struct {
        int row;
        float position;
    } cases[] = {{0, 100}, {2, 400}, {5, 1100}, {9, 1900}};
    for (const auto& [row, position] : cases) {
        SCOPED_TRACE(fmt::format("row {}", row));
        EXPECT_EQ(ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(view, *rows[row]), position);
    }
    view.SetContentPosition(ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(view, *rows[5]));
    EXPECT_NEAR(rows[5]->Require<Widget>().ScreenRect().Centre().y, list.Require<Widget>().ScreenRect().min.y, 1);
}

TEST_F(Widgets, SnappingToARowPutsTheContentTopAboveItsOldPlaceByNineteenTwentiethsOfTheRowsHeightOnTheScreen) {
    Object& list = Make<Canvas>().Owner().AddChild("List");
    const std::vector<Object*> rows = TenRows(list);
    auto& snapper = list.Add<ScrollRectEnsureVisible>();
    snapper.mScrollRect = list.Add<ScrollView>();
    const float windowTop = list.Require<Widget>().ScreenRect().min.y;
    const auto rowCentre = [&](int row) { return rows[row]->Require<Widget>().ScreenRect().Centre().y; };

    // Row 5 is tried from two positions because the start matters: scrolled by 800 its centre is
    // 800 higher, but only 0.95 of that counts, so the target before clamping grows by 0.05 * 800
    // = 40.
    const struct {
        int row;
        float from;
    } cases[] = {{5, 0}, {5, 800}, {9, 0}};
    for (const auto& [row, from] : cases) {
        SCOPED_TRACE(fmt::format("row {} from {}", row, from));
        snapper.mScrollRect->SetContentPosition(from);
        const float contentTop = windowTop - from;
        // Worked out before SnapTo, which moves the rows that rowCentre measures. Row 9 tries the
        // upper limit: with the window's top at 0 it would ask for 0.95 * 1900 = 1805, more than
        // the 1400 there is.
        const float expected = std::clamp(0.95f * rowCentre(row) - contentTop, 0.f, snapper.mScrollRect->Range());
        snapper.SnapTo(*rows[row]);
        EXPECT_NEAR(snapper.mScrollRect->ContentPosition(), expected, 0.5f);
    }
    // Near the top of the screen a row comes to the top of the window, a twentieth of its height on the screen below.
    snapper.mScrollRect->SetContentPosition(0);
    // From position 0 the content moves up by 0.95 * before - windowTop, which leaves the centre
    // at windowTop + before / 20.
    const float before = rowCentre(5);
    snapper.SnapTo(*rows[5]);
    EXPECT_NEAR(rowCentre(5), windowTop + before / 20, 0.5f);
}

TEST_F(Widgets, SharingLeavesAPictureInTheCacheAndExitQuits) {
    Make<Buttons::ShareButton>().OnClick();
    RunFrames();
    EXPECT_TRUE(std::filesystem::exists(platform.device->TemporaryCachePath() / "shared img.png"));

    WithProperties::Cloud();
    Buttons::ExitButton::Do();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_THAT(journal.analytics.Take(), ElementsAre("qx_pressed_exit"));
}

TEST_F(Widgets, AShortLivedObjectGoesAfterItsDelay) {
    // A handle and not a reference, because the object is destroyed during the test and the handle
    // then turns false.
    const Handle<Object> object = Make<DestroyObj>().Owner();
    RunSeconds(4.9f);
    EXPECT_TRUE(object);
    RunSeconds(0.2f);
    EXPECT_FALSE(object);
}

// The string records number and order of the calls: a for the action, r for a retry, e for the
// error. The action is called once early in each case. A second a follows when the condition comes
// true; when it never does, two retries come before the error.
TEST_F(Widgets, ATimeoutEndsInTheActionInTheErrorAfterItsRetriesOrInNothingWhenStopped) {
    enum class Ending { ComesTrue, Never, Stopped };
    const std::pair<Ending, const char*> cases[] = {
        {Ending::ComesTrue, "aa"}, {Ending::Never, "arre"}, {Ending::Stopped, "a"}};
    for (const auto& [ending, expected] : cases) {
        std::string calls;
        bool ready = false;
        Timeout timeout(1, 0.25f);
        const Retries twice([&] { return !(calls += 'r').empty(); });
        Make<Label>().StartRoutine(
            timeout.Wrap([&] { return ready; }, [&] { calls += 'a'; }, [&] { calls += 'e'; }, twice));
        RunSeconds(0.5f);
        ready = ending == Ending::ComesTrue;
        if (ending == Ending::Stopped) timeout.Stop();
        // The routine's lambdas refer to locals of this turn of the loop, so it has to be over
        // before the turn ends.
        RunSeconds(5);
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(Widgets, ARewardedPlacementTellsEachOutcomeOnItsOwnSignalAndNamesItself) {
    struct Placement final : Adverts::RewardComponent {
        Placement() : RewardComponent("rewarded_coins") {}
        bool IsLoaded() const override { return true; }
        void Loaded() override {}
        void Opening() override {}
        void Closed() override {}
        void Request() override {}
    };
    Placement placement;
    std::string heard;
    auto& listener = Make<Label>();
    // The letter is captured by value, since the parameter is gone once hear returns; heard is
    // captured by reference, so the four handlers write to one string.
    const auto hear = [&heard](char letter) {
        return
            [&heard, letter](Adverts::RewardComponent& sender) { heard += fmt::format("{}:{} ", letter, sender.ID); };
    };
    placement.OnRewarded.Connect(listener, hear('r'));
    placement.OnFailedShow.Connect(listener, hear('s'));
    placement.OnFailedLoad.Connect(listener, hear('l'));
    placement.OnClosed.Connect(listener, hear('c'));

    placement.NotifyRewarded();
    placement.NotifyFailedShow();
    placement.NotifyFailedLoad();
    placement.NotifyClosed();
    EXPECT_EQ(heard, "r:rewarded_coins s:rewarded_coins l:rewarded_coins c:rewarded_coins ");
}

} // namespace
