/*
 * Draws small scenes into a display held in memory and judges them by the resulting pixels.
 * Picture takes a screenshot through a file in a temporary folder; Extent boxes in what is bright
 * in one channel, and Middle gives the colour at the centre, so pure red, green and blue can be
 * told apart in one picture. The fixture's display is half the reference size, and tests about
 * bars replace it with one of another shape. Viewport's bars and Bitmap's halving are also checked
 * by themselves, without drawing.
 */
#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/textures.h"
#include "engine/graphics/viewport.h"
#include "engine/graphics/world_text.h"
#include "platform/headless/memory_display.h"
#include "playtest/temporary_folder.h"
#include "support/engine_test.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
// Reaches a whole reference size beyond the frame on every side, so that what stays unpainted was
// held back by a clip or the frame's edge.
constexpr Rect kEverywhere{-kReferenceSize, 2.0f * kReferenceSize};

// Paints whatever a test hands it, straight through the Painter.
struct Sketch final : Drawable {
    explicit Sketch(std::function<void(Painter&)> strokes) : draw(std::move(strokes)) {}
    void Draw(Painter& painter) const override { draw(painter); }

    std::function<void(Painter&)> draw;
};

class DrawingTest : public Testing::EngineTest {
protected:
    DrawingTest() { Display::Install<Platform::MemoryDisplay>(kReferenceSize / 2.0f); }

    // Each call takes a new screenshot, so a changed object shows without running frames in
    // between.
    Bitmap Picture() const {
        Screenshot(folder.Path() / "frame.png");
        return Bitmap::Read(folder.Path() / "frame.png");
    }

    /// The box, in output pixels, round everything in which that channel is bright.
    Rect Extent(std::uint8_t Bitmap::Pixel::*channel) const {
        const Bitmap picture = Picture();
        // Starts inside out, so the first bright pixel sets both corners. With no bright pixel max
        // stays (0, 0), which is how a test can tell that a colour is absent.
        Rect extent{Vec2(picture.width, picture.height), {}};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.At(x, y).*channel < 128) continue;
                extent = {glm::min(extent.min, Vec2(x, y)), glm::max(extent.max, Vec2(x + 1, y + 1))};
            }
        }
        return extent;
    }

    /// At the origin, as 0xRRGGBB.
    int Middle() const {
        // The centre of the 540 by 960 display that the constructor installs; on a display of
        // another size it is some other place.
        const Bitmap::Pixel pixel = Picture().At(270, 480);
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }

    static SpriteRenderer& AddDisc(Color color) {
        auto& disc = Object::Create("disc").Add<SpriteRenderer>(Sprite::Require("Image/Kit/disc"));
        disc.color = color;
        return disc;
    }

    Playtest::TemporaryFolder folder;
};

MATCHER_P2(IsAbout, x, y, "") { return std::abs(arg.x - x) <= 2 && std::abs(arg.y - y) <= 2; }

TEST_F(DrawingTest, SpritesAreFoundByPathInTheAssetsAlone) {
    const Sprite bullet = Sprite::Load("Image/Projectiles/bullet");
    EXPECT_EQ(bullet.Name(), "bullet");
    EXPECT_EQ(bullet.Size(), Vec2(32, 80));
    EXPECT_EQ(bullet, Sprite::Require("Image/Projectiles/bullet"));
    EXPECT_FALSE(Sprite::Load("../shardvane/Image/Projectiles/bullet"));
    EXPECT_THROW(Sprite::Require("Image/nothing"), std::runtime_error);
}

TEST_F(DrawingTest, LayerThenOrderThenDepthThenAgeDecideWhatIsInFront) {
    auto& red = AddDisc(kRed);
    auto& green = AddDisc(kGreen);
    // With all else equal the younger green disc is in front. Below, each criterion outranks the
    // one before: depth over age, order over depth, layer over order.
    EXPECT_EQ(Middle(), 0x00ff00);
    red.Owner().local.position.z = -1;
    EXPECT_EQ(Middle(), 0xff0000);
    green.order = 1;
    EXPECT_EQ(Middle(), 0x00ff00);
    red.layer = SortingLayer::Gameplay;
    EXPECT_EQ(Middle(), 0xff0000);
    red.additive = true;
    // Added, not laid over: red ff0000 and the green 00ff00 beneath make ffff00.
    EXPECT_EQ(Middle(), 0xffff00);
    red.Disable();
    EXPECT_EQ(Middle(), 0x00ff00);
}

TEST_F(DrawingTest, ASpriteStandsWhereItsObjectDoesAlsoAfterUnloadingAndOnANewDisplay) {
    auto& disc = AddDisc(kRed);
    disc.size = Vec2(1, 0.25f);
    disc.Owner().local = {.position = {1, 2, 0}, .rotation = 90, .scale = Vec3(2)};
    const Rect extent = Extent(&Bitmap::Pixel::r);
    // A unit is 96 pixels here, and up is towards smaller y: (1, 2) lies 96 right of and 192 above
    // the centre (270, 480).
    EXPECT_THAT(extent.Centre(), IsAbout(270 + 96, 480 - 192));
    EXPECT_NEAR(extent.Size().y, 4 * extent.Size().x, 8);

    disc.sprite.Unload();
    EXPECT_EQ(Extent(&Bitmap::Pixel::r).Size(), extent.Size());
    Display::Install<Platform::MemoryDisplay>(kReferenceSize / 2.0f);
    EXPECT_EQ(Extent(&Bitmap::Pixel::r).Size(), extent.Size());
}

TEST_F(DrawingTest, OnlyAPictureThatTheSoftwareRendererDrawsItselfIsCopiedIntoIt) {
    const Sprite sprite = Sprite::Require("Image/Kit/disc");
    Textures& textures = Textures::Of(Display::Get());
    const auto copiedForTheRenderer = [&] {
        return std::ranges::any_of(std::array{1.0f, 2.0f, 4.0f, 8.0f, 16.0f},
                                   [&](float shrink) { return textures.For(sprite, shrink)->native != nullptr; });
    };
    auto& disc = AddDisc(kRed);
    EXPECT_EQ(Middle(), 0xff0000);
    EXPECT_FALSE(copiedForTheRenderer()); // the engine lays it on the pixels itself

    disc.flipX = true; // a mirrored copy is left to the renderer's triangles
    disc.color = kGreen;
    EXPECT_EQ(Middle(), 0x00ff00);
    EXPECT_TRUE(copiedForTheRenderer());
}

TEST_F(DrawingTest, APicturePreparedAheadIsDrawnAsOneDecodedWhenFirstDrawn) {
    const Sprite sprite = Sprite::Require("Image/Kit/disc");
    sprite.Prepare();
    sprite.Prepare(); // already on its way
    AddDisc(kRed).size = Vec2(1.3f, 0.7f);
    const Bitmap prepared = Picture();
    // Drops the prepared picture, so the next screenshot has to decode it anew; the two must match
    // byte for byte.
    sprite.Unload();
    const Bitmap decoded = Picture();
    const auto same = [](Bitmap::Pixel one, Bitmap::Pixel other) {
        return one.r == other.r && one.g == other.g && one.b == other.b && one.a == other.a;
    };
    EXPECT_EQ(Middle(), 0xff0000);
    EXPECT_TRUE(std::ranges::equal(prepared.pixels, decoded.pixels, same));

    sprite.Prepare();
    sprite.Unload(); // before it was ever drawn
    EXPECT_TRUE(std::ranges::equal(Picture().pixels, decoded.pixels, same));
}

TEST_F(DrawingTest, APicturePreparedAheadIsDrawnSmallerAsOneDecoded) {
    const Sprite sprite = Sprite::Require("Image/Kit/disc");
    auto& disc = AddDisc(kRed);
    const auto same = [](Bitmap::Pixel one, Bitmap::Pixel other) {
        return one.r == other.r && one.g == other.g && one.b == other.b && one.a == other.a;
    };
    // Down to sizes that take more halvings than were made ahead.
    for (const float size : {0.6f, 0.3f, 0.12f, 0.05f}) {
        SCOPED_TRACE(size);
        disc.size = Vec2(size);
        sprite.Unload();
        sprite.Prepare();
        const Bitmap prepared = Picture();
        sprite.Unload();
        EXPECT_TRUE(std::ranges::equal(prepared.pixels, Picture().pixels, same));
    }
}

TEST_F(DrawingTest, NothingReachesTheBarsOrLeavesItsClips) {
    Display::Install<Platform::MemoryDisplay>(Vec2(800, 480));
    Object::Create("sketch").Add<Sketch>([](Painter& painter) {
        painter.Fill(kEverywhere, kRed);
        painter.PushClip({{0, 0}, {400, 400}});
        // Clips intersect. This one lies wholly outside the one before, so the blue fill leaves
        // nothing; the next overlaps it from 200 to 400.
        painter.PushClip({{500, 500}, {600, 600}});
        painter.Fill(kEverywhere, kBlue);
        painter.PopClip();
        painter.PushClip({{200, 200}, {800, 800}});
        painter.Fill(kEverywhere, kGreen);
        painter.PopClip();
        painter.PopClip();
    });
    EXPECT_EQ(Extent(&Bitmap::Pixel::r).min, Vec2(265, 0));
    EXPECT_EQ(Extent(&Bitmap::Pixel::r).max, Vec2(535, 480));
    // The frame is 270 pixels wide from x = 265, a quarter of the reference size: 200 to 400
    // becomes 50 to 100, and 265 more across gives 315 to 365.
    EXPECT_EQ(Extent(&Bitmap::Pixel::g).min, Vec2(315, 50));
    EXPECT_EQ(Extent(&Bitmap::Pixel::g).max, Vec2(365, 100));
    EXPECT_EQ(Extent(&Bitmap::Pixel::b).max, Vec2(0, 0));
    EXPECT_THAT(Viewport::Current().FromFraction({535.0f / 800, 0.5f}), IsAbout(1080, 960));
}

TEST_F(DrawingTest, ABackdropCarriesOnIntoTheBarsDimmedLinedUpAndMirroredUnderWhatIsDrawnAfterIt) {
    // The frame is 270 pixels wide, from 265 to 535, and a picture that is not the same both ways round covers it.
    Display::Install<Platform::MemoryDisplay>(Vec2(800, 480));
    auto& backdrop = Object::Create("backdrop").Add<SpriteRenderer>(Sprite::Require("Image/Ship/wing_left"));
    backdrop.layer = SortingLayer::Background;
    backdrop.fillsBars = true;
    backdrop.size = Vec2(Camera::kHalfWidth, Camera::kHalfHeight) * 2.0f;
    Object::Create("sketch").Add<Sketch>([](Painter& painter) { painter.Fill(kEverywhere, kBlue.WithAlpha(0.5f)); });

    const Bitmap picture = Picture();
    // Each bar shows the frame's edge mirrored and dimmed; inside, the picture is halved by the blue over it.
    int differing = 0;
    for (int y = 0; y < 480; y += 6) {
        for (int away = 0; away < 260; away += 6) {
            // Pairs of pixels equally far from an edge of the frame: at 0 away, 264 in the bar
            // goes with 265 inside, and 535 with 534.
            for (const auto& [bar, inside] : {std::pair{264 - away, 265 + away}, {535 + away, 534 - away}}) {
                const Bitmap::Pixel shown = picture.At(bar, y);
                const Bitmap::Pixel drawn = picture.At(inside, y);
                // The blue halves red and green inside but does not reach the bar. A channel of
                // 200 shows as 100 inside and about 90 in the bar, so the factor is 0.9 although
                // the bar is dimmed to under half.
                EXPECT_NEAR(shown.r, 0.9f * drawn.r, 12) << bar << "," << y;
                EXPECT_NEAR(shown.g, 0.9f * drawn.g, 12) << bar << "," << y;
                // Compares the pixel with its mirror image within the frame. In a symmetric
                // picture a wrongly placed copy could pass for a mirrored one.
                differing += std::abs(drawn.g - picture.At(799 - inside, y).g) > 24;
            }
        }
    }
    EXPECT_GT(differing, 100) << "the picture is not the same both ways round";
    EXPECT_LT(picture.At(5, 5).b, picture.At(400, 5).b) << "what is drawn after it stays in the frame";
}

TEST_F(DrawingTest, APictureCarriesOnIntoTheBarsOnlyAlongTheWayThatItReachesAcrossTheFrame) {
    // A tall window: the frame is 540 by 960, from 120 to 1080, with bars above and below.
    Display::Install<Platform::MemoryDisplay>(Vec2(540, 1200));
    SpriteRenderer& floor = AddDisc(kRed);
    floor.fillsBars = true;
    floor.size = Vec2(Camera::kHalfWidth * 2, 2);
    // Its lower edge meets the bottom of the frame, yet it does not reach the top, so it must not
    // be carried into the bars above and below.
    floor.Owner().MoveTo({0, -Camera::kHalfHeight + 1});

    const Bitmap picture = Picture();
    EXPECT_GT(picture.At(270, 1000).r, 200) << "the floor itself";
    EXPECT_LT(picture.At(270, 1150).r, 10) << "no copy below it";
    EXPECT_LT(picture.At(270, 60).r, 10) << "nor above the frame";
}

TEST(Viewport, TheFrameStaysPutAndItsBarsTakeTheRestOfTheWindow) {
    struct Case {
        Vec2 output;
        Rect area;
    };
    // The area has whole pixels: for 1920 by 1080 the exact width would be 1080 * 9 / 16 = 607.5,
    // and the frame takes 608, from 656 to 1264.
    for (const auto& [output, area] : {
             Case{{540, 960}, {{0, 0}, {540, 960}}},
             Case{{1080, 2400}, {{0, 240}, {1080, 2160}}},
             Case{{1920, 1080}, {{656, 0}, {1264, 1080}}},
             Case{{1280, 720}, {{437, 0}, {842, 720}}},
         }) {
        const Viewport viewport(output);
        EXPECT_EQ(viewport.Area().min, area.min) << output.x;
        EXPECT_EQ(viewport.Area().max, area.max) << output.x;

        // No bar may overlap the frame or leave the window, so a sum short of the window's size
        // means a gap, and one above it means bars that overlap.
        float covered = area.Size().x * area.Size().y;
        for (const Rect& bar : viewport.Bars()) {
            EXPECT_GE(bar.min.x, 0);
            EXPECT_GE(bar.min.y, 0);
            EXPECT_LE(bar.max.x, output.x);
            EXPECT_LE(bar.max.y, output.y);
            EXPECT_TRUE(bar.max.x <= area.min.x || bar.min.x >= area.max.x || bar.max.y <= area.min.y ||
                        bar.min.y >= area.max.y);
            covered += bar.Size().x * bar.Size().y;
        }
        EXPECT_EQ(covered, output.x * output.y) << output.x;
    }
}

TEST_F(DrawingTest, ANumberIsCentredUprightOutlinedAndShrunkToFit) {
    auto& number = Object::Create("number").Add<WorldText>("8");
    number.Owner().SetRotation(90);
    number.size = 1;
    number.color = kRed;
    number.outlineColor = kGreen;
    const Rect digit = Extent(&Bitmap::Pixel::r);
    EXPECT_THAT(digit.Centre(), IsAbout(270, 480));
    EXPECT_THAT(Extent(&Bitmap::Pixel::g).Size() - digit.Size(), IsAbout(17, 17));

    number.text = "888888";
    number.maxWidth = 2;
    // Two units are 192 pixels. The object is still turned by 90 degrees, so the width across the
    // screen also shows that the text stays upright.
    EXPECT_NEAR(Extent(&Bitmap::Pixel::r).Size().x, 190, 6);
}

// A label that follows something to the edge of the screen slides back along its line to show whole, outline too.
TEST_F(DrawingTest, ALabelKeptOnTheScreenShowsWholeAtEitherEdge) {
    auto& label = Object::Create("label").Add<WorldText>("FAR_OUT_LABEL");
    label.size = 0.5f;
    label.color = kRed;
    label.outlineColor = kGreen;
    label.keepOnScreen = true;
    label.Owner().MoveTo({0, 1});
    // Measured in green, because the outline is the outermost part.
    const Rect whole = Extent(&Bitmap::Pixel::g);
    EXPECT_NEAR(whole.Centre().x, 270, 2) << "where it fits, it stays where it is";

    for (const float x : {Camera::kHalfWidth, -Camera::kHalfWidth}) {
        label.Owner().MoveTo({x, 1});
        const Rect shown = Extent(&Bitmap::Pixel::g);
        EXPECT_GT(shown.min.x, 0);
        EXPECT_LT(shown.max.x, 540);
        EXPECT_NEAR(shown.Size().x, whole.Size().x, 2);
        EXPECT_NEAR(shown.Centre().y, whole.Centre().y, 2) << "on its own line";
    }
    label.keepOnScreen = false;
    EXPECT_EQ(Extent(&Bitmap::Pixel::g).min.x, 0) << "cut off, as any other text";
}

TEST_F(DrawingTest, TextIsStillRightAfterMoreLettersThanTheAtlasHolds) {
    auto& number = Object::Create("number").Add<WorldText>("7");
    const Rect before = Extent(&Bitmap::Pixel::r);
    auto& title = Object::Create("title").Add<WorldText>("摧毁所有水晶");
    title.outline = 0;
    // Some twenty sizes of six characters, each presented, so that the letters outgrow the atlas
    // after the 7 was first drawn.
    for (title.size = 2.2f; title.size < 2.6f; title.size += 0.02f) PresentFrame();
    title.Disable();
    number.color = kRed;
    EXPECT_EQ(Extent(&Bitmap::Pixel::r).Size(), before.Size());
}

TEST(Bitmap, ClearPixelsNeverDarkenTheirNeighbours) {
    Bitmap bitmap(4, 2, {});
    bitmap.At(0, 0) = {.r = 200, .a = 255};
    // Four pixels become one: alpha 255 / 4 rounds to 64, while red stays 200 because clear pixels
    // carry no weight; a plain average would give 50.
    Bitmap half = bitmap.Halved();
    half.BleedColours();
    EXPECT_THAT(half.At(0, 0), testing::FieldsAre(0, 0, 200, 64));
    // Fully clear, yet BleedColours gives it its neighbour's red, so smoothing between the two
    // does not mix in black. The fields run blue, green, red, alpha.
    EXPECT_THAT(half.At(1, 0), testing::FieldsAre(0, 0, 200, 0));
}

} // namespace
} // namespace Engine
