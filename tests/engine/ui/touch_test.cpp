/*
 * Drives a simulated finger over buttons, scrolling lists and pagers, and checks who receives each
 * touch and what moves. The fixture's helpers build widgets under one canvas, and a widget added
 * later lies above its earlier siblings. Presses and lifts go into the input feed and are followed
 * by a frame, in which the UI reacts. Buttons write their names into a shared list of clicks, so
 * most expectations come down to the order of names in it. The last tests check that the
 * inspection of the screen agrees with what a finger could reach.
 */
#include "engine/animation/tween.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/pager.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle = kReferenceSize * 0.5f;

class ScreenTouches : public Testing::EngineTest {
protected:
    ScreenTouches() { canvas.Add<Canvas>(); }

    static Object& AddWidget(Object& parent, Vec2 size, std::string name = {}) {
        return parent.AddChild(std::move(name)).Add<Widget>(size).Owner();
    }

    UiButton& AddButton(Object& parent, const std::string& name, Vec2 size = Vec2(200)) {
        UiButton& button = AddWidget(parent, size, name).Add<UiButton>();
        // The name is captured by value because the listener outlives this call.
        button.clicked.Connect(button, [this, name] { clicks.push_back(name); });
        return button;
    }

    Object& AddCover() {
        Object& cover = AddWidget(canvas, Vec2(kFill));
        // An image lets touches through unless this is set, so a cover needs it to stop them.
        cover.Add<UiImage>().blocksTouches = true;
        return cover;
    }

    /// 600 high, over ten rows of 200 that are buttons named by their numbers.
    ScrollView& AddList(Object& parent) {
        Object& list = AddWidget(parent, Vec2(600));
        list.Add<Layout>(kVertical);
        // Ten rows make 2000 of content in a window of 600, so the furthest scroll position is
        // 1400.
        for (int row = 0; row < 10; ++row) AddButton(list, std::to_string(row), {kFill, 200});
        return list.Add<ScrollView>();
    }

    /// As wide as the screen, over four pages of 600.
    Pager& AddPager() {
        Object& pager = AddWidget(canvas, {kFill, 600});
        pager.Add<Layout>(kHorizontal);
        // Page 0 rests in the middle of the screen, and every further page lies another 600 to the
        // right.
        for (int page = 0; page < 4; ++page) AddWidget(pager, Vec2(600));
        return pager.Add<Pager>();
    }

    void Press(Vec2 point) {
        // Without a lift in between, another press moves the finger that is already down, which is
        // how drags are made here.
        InputFeed::Press(point);
        RunFrames();
    }

    void Lift() {
        InputFeed::Release();
        RunFrames();
    }

    void Tap(Vec2 point = kMiddle) {
        Press(point);
        Lift();
    }

    /// From the middle of the screen, over four frames; then it rests before it lifts.
    void Swipe(Vec2 distance, int restingFrames) {
        // Step 0 puts the finger down at the middle and four equal moves follow: a distance of
        // -400 goes through -100, -200 and -300. With no resting frames the finger lifts while it
        // still has its speed, which makes a flick; after 20 the speed has died away and only the
        // distance counts.
        for (int step = 0; step <= 4; ++step) Press(kMiddle + distance * (static_cast<float>(step) / 4));
        RunFrames(restingFrames);
        Lift();
    }

    Object& canvas = Object::Create("canvas");
    std::vector<std::string> clicks;
};

TEST_F(ScreenTouches, TheTopmostElementTakesATouchAndOnlyTheRestReachTheGame) {
    AddButton(canvas, "back", Vec2(400));
    AddButton(canvas, "front");
    // This image covers the whole screen but does not block touches, so the buttons below it still
    // get theirs.
    AddWidget(canvas, Vec2(kFill)).Add<UiImage>();

    Press(kMiddle);
    EXPECT_FALSE(Input::Finger());
    Lift();
    // 150 from the middle is outside the front button, which reaches 100, and inside the back one,
    // which reaches 200.
    Tap(kMiddle + 150.0f);
    EXPECT_THAT(clicks, ElementsAre("front", "back"));

    // A touch that begins on no button belongs to the game for as long as it lasts, so sliding
    // onto a button neither presses nor clicks it.
    Press({10, 10});
    Press(kMiddle);
    EXPECT_TRUE(Input::Finger());
    Lift();
    EXPECT_EQ(clicks.size(), 2U);
}

TEST_F(ScreenTouches, ANestedCanvasRisesAboveALaterCover) {
    UiButton& button = AddButton(canvas, "taught");
    AddCover();
    Tap();
    EXPECT_THAT(clicks, IsEmpty());

    // A canvas of its own on the guide layer lifts the button over the cover, although the cover
    // comes later among the siblings.
    button.Owner().Add<Canvas>(SortingLayer::Guide);
    Tap();
    EXPECT_THAT(clicks, ElementsAre("taught"));
}

TEST_F(ScreenTouches, APressThatIsInterruptedDoesNotClick) {
    const std::map<std::string, std::function<void(UiButton&)>> interruptions{
        {"slides off",
         [&](UiButton&) {
             Press({10, 10});
         }},
        {"is cancelled", [](UiButton&) { InputFeed::Cancel(); }},
        {"is locked", [](UiButton& button) { button.interactable = false; }},
        {"is hidden", [](UiButton& button) { button.Owner().SetActive(false); }},
        {"is destroyed", [](UiButton& button) { button.Owner().DestroyNow(); }},
        {"is covered", [&](UiButton&) { AddCover(); }},
    };
    // Leftover buttons and the cover stay on the canvas between rounds. That does no harm, because
    // each round adds its button last and so on top, and the assertion inside the loop proves that
    // it took the press.
    for (const auto& [name, interrupt] : interruptions) {
        UiButton& button = AddButton(canvas, name);
        Press(kMiddle);
        ASSERT_TRUE(button.IsPressed());
        interrupt(button);
        Lift();
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ScreenTouches, AButtonSinksAndClicksAtItsVeryEdgeWhileTheGameIsHeld) {
    UiButton& button = AddButton(canvas, "close");
    // Destroys the button in the middle of its own click, which the signal has to survive.
    button.clicked.Connect(button, [&] { button.Owner().DestroyNow(); });
    Application::Hold(true);

    // The press is 1 inside the edge. Once the button has sunk below 195 its half width is under
    // 97.5, so the finger is outside what is drawn, and the click must still count. The animation
    // has to run although the game is held.
    Press(kMiddle + 99.0f);
    RunFrames(5);
    EXPECT_LT(button.Owner().Require<Widget>().ScreenRect().Size().x, 195);
    Lift();
    EXPECT_THAT(clicks, ElementsAre("close"));
}

TEST_F(ScreenTouches, AStillFingerKeepsAButtonThatSlidesOrGrowsAwayFromUnderItAndClicksIt) {
    const std::map<std::string, std::function<UiButton&()>> motions{
        {"in a carousel that is still settling",
         [&]() -> UiButton& {
             Pager& pager = AddPager();
             UiButton& button = AddButton(*pager.Owner().Children()[1], "settling");
             // Three frames are too few to settle, so the page is still sliding when the finger
             // comes down.
             pager.GoTo(1);
             RunFrames(3);
             return button;
         }},
        {"in the corner of a dialog that is easing in",
         [&]() -> UiButton& {
             Object& dialog = AddWidget(canvas, Vec2(1000));
             UiButton& button = AddButton(dialog, "easing", Vec2(100));
             Widget& corner = button.Owner().Require<Widget>();
             corner.anchor = corner.pivot = Anchor::kTopLeft;
             // The button's centre starts (500 - 50) * 0.8 = 360 from the dialog's centre. At full
             // size the button covers 400 to 500, so a finger left at 360 is no longer on it.
             dialog.SetScale(0.8f);
             Tween::Scale(dialog, Vec3(1), {});
             return button;
         }},
    };
    for (const auto& [name, start] : motions) {
        UiButton& button = start();
        const Vec2 point = button.Owner().Require<Widget>().ScreenRect().Centre();
        Press(point);
        RunFrames(8);
        // Makes sure that the motion did carry the button off; otherwise the checks after it would
        // prove nothing.
        ASSERT_FALSE(button.Owner().Require<Widget>().ScreenRect().Contains(point)) << name;
        EXPECT_TRUE(button.IsPressed()) << name;
        Lift();
    }
    EXPECT_THAT(clicks, ElementsAre("settling", "easing"));
}

TEST_F(ScreenTouches, DraggingAListScrollsItInsteadOfClickingAndClippedRowsAreOutOfReach) {
    const ScrollView& list = AddList(canvas);
    // The window ends 300 below the middle, so this point lies on row 3 where it is clipped away,
    // and the tap must reach nothing.
    Tap(kMiddle + Vec2(0, 400));
    Swipe({0, -400}, 20);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_NEAR(list.ContentPosition(), 400, 1);

    // Scrolled by 400, the list has row 3, which spans 600 to 800 of the content, under the middle
    // of the screen.
    Tap();
    EXPECT_THAT(clicks, ElementsAre("3"));

    // Turns the list back further than it can go, so the position has to stop at exactly 0.
    InputFeed::TurnWheel(10);
    RunFrames();
    EXPECT_EQ(list.ContentPosition(), 0);
}

TEST_F(ScreenTouches, AFlungListGlidesInRealTimeAndStopsAtItsEnd) {
    const ScrollView& list = AddList(canvas);
    // With the game's time slowed to a twentieth, two seconds would not be enough for the glide if
    // it followed that time.
    Time::SetScale(0.05f);
    Swipe({0, -500}, 0);
    RunSeconds(2);
    EXPECT_EQ(list.ContentPosition(), 1400);
}

TEST_F(ScreenTouches, ASwipeTurnsToTheNearestPageAndAFlickToTheNext) {
    Pager& pager = AddPager();
    const struct {
        int from;
        float distance;
        int restingFrames;
        // After a rest the nearest page wins: 200 of 600 falls back and 400 goes on. Without a
        // rest 100 is enough to turn one page either way, and the first and last pages hold
        // against a pull outwards.
        int to;
    } cases[] = {{1, -200, 20, 1}, {1, -400, 20, 2}, {1, -100, 0, 2}, {1, 100, 0, 0}, {0, 400, 0, 0}, {3, -400, 0, 3}};

    for (const auto& each : cases) {
        pager.JumpTo(each.from);
        Swipe({each.distance, 0}, each.restingFrames);
        RunSeconds(1);
        ASSERT_EQ(pager.Page(), each.to) << each.from << " by " << each.distance;
        Widget& page = pager.Owner().Children()[static_cast<std::size_t>(each.to)]->Require<Widget>();
        EXPECT_NEAR(page.ScreenRect().Centre().x, kMiddle.x, 0.1);
    }
}

TEST_F(ScreenTouches, AListInAPagerTakesUprightDragsAndLeavesTheOthers) {
    Pager& pager = AddPager();
    const ScrollView& list = AddList(*pager.Owner().Children().front());

    // Mostly upright, so the list takes the whole drag and the pager ignores its 80 sideways. The
    // next swipe is mostly sideways and leaves the list at 200.
    Swipe({-80, -200}, 20);
    Swipe({-400, -80}, 20);
    EXPECT_NEAR(list.ContentPosition(), 200, 1);
    EXPECT_EQ(pager.Page(), 1);
}

TEST_F(ScreenTouches, TwoPagersStayInStepThroughAListenerThatIgnoresTheFirstReportAndEveryEcho) {
    Pager& back = AddPager();
    Pager& front = AddPager();
    back.reportsFirstPage = true;
    bool echo = true;
    std::vector<int> changes;
    const auto link = [&](Pager& leader, Pager& follower) {
        leader.pageChanged.Connect(follower, [&](int page) {
            // Returns the old flag and flips it, so reports are dropped and handled in turn. The
            // first page's report is dropped, the next change is handled, and the echo from the
            // follower is dropped again. One report too many or too few would put every later one
            // out of step.
            if (std::exchange(echo, !echo)) return;
            changes.push_back(page);
            follower.GoTo(page);
        });
    };
    link(back, front);
    link(front, back);
    RunFrames();

    // Swipes land on the front pager, which was added last. The direct calls then move the back
    // one to 3, after which asking the front one for 3 must not report again, nor must the swipe
    // against the last page.
    Swipe({-400, 0}, 20);
    back.GoTo(3);
    front.GoTo(3);
    RunSeconds(1);
    Swipe({-400, 0}, 0);
    RunSeconds(1);
    Swipe({400, 0}, 20);
    EXPECT_THAT(changes, ElementsAre(1, 3, 2));
    EXPECT_EQ(back.Page(), 2);
}

TEST_F(ScreenTouches, InspectionTellsScrolledAwayFromCoveredAndCanReachTheFormer) {
    Pager& pager = AddPager();
    // The last row of a list on the last page is out of reach twice over: the pager and the list
    // both have to scroll to show it.
    Object& lastRow = *AddList(*pager.Owner().Children().back()).Owner().Children().back();
    lastRow.Add<Label>("Last");

    EXPECT_THAT(Inspection::Texts(), IsEmpty());
    // Scrolled away means that there is no point to touch, but also that nothing covers the
    // button.
    EXPECT_FALSE(Inspection::Buttons().back().touchPoint);
    EXPECT_FALSE(Inspection::Buttons().back().covered);

    Inspection::Reveal(lastRow);
    EXPECT_THAT(Inspection::Texts(), ElementsAre("Last"));
    Tap(Inspection::Buttons().back().touchPoint.value());
    EXPECT_THAT(clicks, ElementsAre("9"));

    AddCover();
    // Rows that are scrolled out of sight count as covered too, since the cover would lie over
    // them wherever they scrolled to.
    for (const Inspection::Button& button : Inspection::Buttons()) EXPECT_TRUE(button.covered) << button.name;
}

TEST_F(ScreenTouches, AButtonUnderADimThatScrollsWithItIsCoveredOnEveryPage) {
    Pager& pager = AddPager();
    // Page 2 starts at 1440, beyond the screen's width of 1080, so its dim has to be found without
    // the page being visible.
    for (const int page : {0, 2}) {
        Object& shown = *pager.Owner().Children()[static_cast<std::size_t>(page)];
        AddButton(shown, fmt::format("dimmed {}", page), Vec2(200));
        AddWidget(shown, Vec2(600)).Add<UiImage>().blocksTouches = true;
    }
    AddButton(*pager.Owner().Children()[1], "free 1", Vec2(200));

    std::map<std::string, bool> covered;
    for (const Inspection::Button& button : Inspection::Buttons()) covered[button.name] = button.covered;
    EXPECT_THAT(covered, ElementsAre(testing::Pair("dimmed 0", true), testing::Pair("dimmed 2", true),
                                     testing::Pair("free 1", false)));
}

} // namespace
} // namespace Engine
