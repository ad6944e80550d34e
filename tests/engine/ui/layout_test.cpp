/*
 * Checks where widgets land on a canvas that measures 1080 by 1920: anchors and margins, rows and
 * columns, animated poses, text that shrinks or wraps, and the fill of a slider. The layout tests
 * build a small tree under the fixture's canvas and read rectangles back without running a frame,
 * so positions must follow the tree as it stands at that moment. Coordinates count from the top
 * left corner, with y growing downwards.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// Left, top, width and height on the screen, in whole pixels.
std::array<long, 4> Box(Widget& widget) {
    const Rect rect = widget.ScreenRect();
    return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x), std::lround(rect.Size().y)};
}

class ScreenLayout : public Testing::EngineTest {
protected:
    static Widget& Child(const Component& parent, Vec2 size) { return parent.Owner().AddChild("").Add<Widget>(size); }

    // Pins the widget's top left corner to that of the canvas, so that expected boxes start at 0,
    // 0 and show only what the layout itself adds.
    Widget& TopLeft(Vec2 size) const {
        Widget& widget = Child(canvas, size);
        widget.anchor = widget.pivot = Anchor::kTopLeft;
        return widget;
    }

    Canvas& canvas = Object::Create("canvas").Add<Canvas>();
};

TEST_F(ScreenLayout, WidgetsLieByTheirAnchorsInsideTheirMargins) {
    Widget& page = Child(canvas, Vec2(kFill));
    page.margin = {10, 20, 30, 40};
    // The object between the two has no widget, so the corner is placed against the page. The page
    // ends at 1080 - 30 = 1050 and 1920 - 40 = 1880, which puts the corner at 1050 - 100 - 5 = 945
    // and 1880 - 50 - 6 = 1824.
    Widget& corner = page.Owner().AddChild("plain").AddChild("corner").Add<Widget>(Vec2(100, 50));
    corner.anchor = corner.pivot = Anchor::kBottomRight;
    corner.offset = {-5, -6};

    EXPECT_THAT(Box(page), ElementsAre(10, 20, 1040, 1860));
    EXPECT_THAT(Box(corner), ElementsAre(945, 1824, 100, 50));
}

TEST_F(ScreenLayout, AColumnFitsItsActiveChildren) {
    Widget& column = TopLeft(Vec2(kFit));
    column.Owner().Add<Layout>(kVertical, 10.0f).padding = Insets::All(20);
    Widget& first = Child(column, {300, 100});
    Widget& narrow = Child(column, {100, 50});
    Widget& stretched = Child(column, {kFill, 30});
    Child(column, {900, 900}).floating = true;

    // The width is 300 + 2 * 20 and the height 20 + 100 + 10 + 50 + 10 + 30 + 20. The floating
    // child counts towards neither, and the filler takes the 300 that the widest child settled.
    EXPECT_THAT(Box(column), ElementsAre(0, 0, 340, 240));
    EXPECT_THAT(Box(narrow), ElementsAre(120, 130, 100, 50));
    EXPECT_THAT(Box(stretched), ElementsAre(20, 190, 300, 30));

    // An inactive child gives up its gap as well as its size, which leaves 100 + 40 by 20 + 50 +
    // 10 + 30 + 20.
    first.Owner().SetActive(false);
    EXPECT_THAT(Box(column), ElementsAre(0, 0, 140, 130));
}

TEST_F(ScreenLayout, FillersShareWhatARowHasLeftByTheirWeights) {
    Widget& row = TopLeft({620, 100});
    row.Owner().Add<Layout>(kHorizontal, 10.0f);
    Widget& single = Child(row, Vec2(kFill));
    Child(row, {200, 40});
    Widget& triple = Child(row, {kFill, 20});
    triple.flex = 3;

    // 620 - 200 - 2 * 10 leaves 400 to share, split 1 to 3 into 100 and 300.
    EXPECT_THAT(Box(single), ElementsAre(0, 0, 100, 100));
    EXPECT_THAT(Box(triple), ElementsAre(320, 40, 300, 20));
}

TEST_F(ScreenLayout, ThePoseActsAboutTheCentreAndMovesNoNeighbour) {
    Widget& row = TopLeft(Vec2(kFit));
    row.Owner().Add<Layout>(kHorizontal);
    Widget& animated = Child(row, {200, 100});
    Widget& inner = Child(animated, {20, 20});
    inner.offset = {50, 0};
    Widget& neighbour = Child(row, {100, 100});

    animated.Owner().local = {.position = {0, -300, 0}, .rotation = 90, .scale = Vec3(2)};

    // The unposed centre is 100, 50. A local y of -300 moves it down to 350, because local y
    // points up, and the turned and doubled box is 200 by 400 around it. The inner offset of 50
    // turns upwards and doubles to 100, so its centre is 100, 250.
    EXPECT_THAT(Box(animated), ElementsAre(0, 150, 200, 400));
    EXPECT_THAT(Box(inner), ElementsAre(80, 230, 40, 40));
    EXPECT_THAT(Box(neighbour), ElementsAre(200, 0, 100, 100));
}

TEST_F(ScreenLayout, AHugeNumberShrinksToStayInItsRow) {
    Widget& row = TopLeft({300, 100});
    row.Owner().Add<Layout>(kHorizontal);
    Widget& icon = Child(row, {80, 80});
    Widget& number = Child(row, Vec2(kFit));
    const Label& label = number.Owner().Add<Label>("9223372036854775807", 64.0f);

    EXPECT_THAT(Box(icon), ElementsAre(0, 10, 80, 80));
    EXPECT_NEAR(number.ScreenRect().max.x, 300, 0.1);
    // The icon leaves 300 - 80 = 220, and the digits have to be drawn smaller to fit that.
    EXPECT_NEAR(label.DrawnSize(number.Frame().Size()).x, 220, 0.1);
}

TEST_F(ScreenLayout, WrappedTextMakesRoomForItselfOrElseShrinks) {
    for (const char* text : {"Crystals split in two when they are destroyed", "水晶被摧毁时会分裂成两个更小的水晶"}) {
        SCOPED_TRACE(text);
        Widget& column = TopLeft({300, kFit});
        column.Owner().Add<Layout>(kVertical);
        Label& label = Child(column, Vec2(kFit)).Owner().Add<Label>(text);
        // Taken before wrapping is turned on, as the yardstick for the wrapped height below.
        const float oneLine = column.Frame().Size().y;

        label.wrap = true;
        EXPECT_GE(column.Frame().Size().y, 2.9f * oneLine);

        // Too low for the wrapped lines at full size, so the text must shrink, yet it should still
        // use more than half of the width.
        const Vec2 cramped = label.DrawnSize({300, 80});
        EXPECT_LE(cramped.x, 300.5f);
        EXPECT_LE(cramped.y, 80.5f);
        EXPECT_GT(cramped.x, 150);
    }
}

TEST_F(ScreenLayout, WrappedTextBreaksIntoEvenLines) {
    // Each is a little wider than the room, which a greedy break would fill but for one word or character.
    for (const char* text : {"Slide your finger left and right to steer", "抬起手指，时间就会变慢。利用它躲开水晶。"}) {
        SCOPED_TRACE(text);
        Label& label = TopLeft({100, 100}).Owner().Add<Label>(text);
        label.wrap = true;
        const float whole = label.NaturalWidth();
        const float oneLine = label.NaturalHeight(whole);

        // At nine tenths of the full width a greedy break would leave a first line far wider than
        // 0.6 of the whole; two even lines stay below that.
        const Vec2 drawn = label.DrawnSize({whole * 0.9f, 10 * oneLine});
        EXPECT_NEAR(drawn.y, 2 * oneLine, 0.5f);
        EXPECT_LT(drawn.x, whole * 0.6f);
    }
}

TEST_F(ScreenLayout, ASliderKeepsItsValueWithinItsRange) {
    Slider& slider = canvas.Owner().Add<Slider>();
    slider.fill = canvas.Owner().Add<UiImage>();
    const struct {
        float maximum, given, value, shown;
    } cases[] = {{200, 50, 50, 0.25f}, {200, 900, 200, 1}, {200, -1, 0, 0}, {0, 5, 0, 0}};

    // The cases share one slider, so the maximum is set before the value it limits. The last case
    // has a maximum of 0 and must show an empty fill instead of dividing by it.
    for (const auto& each : cases) {
        slider.SetMaxValue(each.maximum);
        slider.SetValue(each.given);
        EXPECT_EQ(slider.Value(), each.value);
        EXPECT_EQ(slider.fill->fillAmount, each.shown);
    }
}

} // namespace
} // namespace Engine
