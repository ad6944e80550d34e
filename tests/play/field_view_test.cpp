/*
 * Checks what the player sees by driving a real game through `game` and then reading live engine
 * objects: the order of drawing, the edges of the ships' pictures and the place of the tutorial's
 * pointers and panel. `Collect` gathers the drawables below an object, and `PlacesOf` or
 * `DrawnExtent` turns them into numbers that the tests compare. Heights in the battle's world grow
 * upwards, while the screen's pixels count down from the top, so the direction of each comparison
 * depends on which of the two it uses.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/battle/ship/bot.h"
#include "game/battle/ship/player.h"
#include "game/battle/tutorial/menu_step_guides.h"
#include "game/data/battle_properties.h"
#include "support/game_test.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Testing {
namespace {

using namespace Engine;
using Shardvane::BattleProperties;
using Shardvane::Scenes::GameScene::Bot;
using Shardvane::Scenes::GameScene::MenuStep3Guide;
using Shardvane::Scenes::GameScene::Player;

/// What the player sees of the battle: what is drawn over what, and what stays on the screen.
class FieldView : public GameTest {
protected:
    /// Where each of these is drawn among everything that is, from the back; -1 for one that is not drawn.
    static std::vector<std::ptrdiff_t> PlacesOf(const std::vector<const Drawable*>& drawables) {
        const std::span<const Drawable* const> order = Drawable::InDrawingOrder();
        std::vector<std::ptrdiff_t> places;
        for (const Drawable* drawable : drawables) {
            // Searched by address, one result for each drawable asked for and in the same order,
            // so a caller can take the results apart by index.
            const auto found = std::ranges::find(order, drawable);
            // -1 lies behind every real place, so a number that is not drawn fails the check that
            // it stands over the hint.
            places.push_back(found == order.end() ? -1 : found - order.begin());
        }
        return places;
    }

    // Walks the object and its children depth first and appends to `found`, which is not cleared.
    // It takes what `Get` returns for each object, so several pictures are found only when they
    // sit on several objects.
    template <class Kind>
    static void Collect(const Object& object, std::vector<const Drawable*>& found) {
        // An inactive object cuts off its whole branch, even children that are active themselves.
        // A disabled drawable, below, is only left out, and the walk goes on to its children.
        if (!object.IsActive()) return;
        if (const Kind* drawable = object.Get<Kind>(); drawable && drawable->IsEnabled()) found.push_back(drawable);
        for (const Object* child : object.Children()) Collect<Kind>(*child, found);
    }

    /// The canvas of the battle screen's piece of that name, drawn apart from the screen's own.
    static const Canvas* CanvasNamed(std::string_view name) {
        for (const Drawable* drawable : Drawable::InDrawingOrder()) {
            // The cast gives null for drawables of other kinds, which share this one order with
            // the canvases.
            const auto* canvas = dynamic_cast<const Canvas*>(drawable);
            if (canvas && canvas->Owner().name == name) return canvas;
        }
        return nullptr;
    }

    /// The left and right edges of every picture below the object, as it is drawn now.
    static std::pair<float, float> DrawnExtent(const Object& ship) {
        std::vector<const Drawable*> pictures;
        Collect<SpriteRenderer>(ship, pictures);
        // The edges start inside out, so the first picture with a sprite sets both.
        float left = INFINITY;
        float right = -INFINITY;
        for (const Drawable* drawable : pictures) {
            // The cast holds because `Collect<SpriteRenderer>` put nothing else in the list; the
            // list has the base type so that `PlacesOf` can take it too.
            const auto& picture = static_cast<const SpriteRenderer&>(*drawable);
            if (!picture.sprite) continue;
            const Pose pose = picture.Owner().DrawnPose();
            const float turn = glm::radians(pose.rotation);
            const Vec2 size = picture.Size() * glm::abs(Vec2(pose.scale));
            // Half the width of the upright box around the turned picture, measured from its
            // centre. A picture 2 wide and 1 high gives 1 unturned, and (0 + 1) / 2 = 0.5 after a
            // quarter turn. The absolute values keep mirrored scales and turns past 90 degrees
            // from shrinking it.
            const float half = (size.x * std::abs(std::cos(turn)) + size.y * std::abs(std::sin(turn))) / 2;
            left = std::min(left, pose.position.x - half);
            right = std::max(right, pose.position.x + half);
        }
        return {left, right};
    }
};

TEST_F(FieldView, TheBarStandsOverTheFieldAndEveryNumberOverTheRingsBesideIt) {
    options.seed = 3;
    Restart();
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    game->Set("GAME_LEVEL", "6");
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(RunUntil([] { return BattleProperties::AllCrystals().Active().Count() >= 2; }));
    game->RunSeconds(1);

    const Canvas* band = CanvasNamed("Band");
    const Canvas* hint = CanvasNamed("SlowMotionHintButton");
    ASSERT_TRUE(band && hint);
    // Both places come from one reading of the order. No frame runs before the crystals are read
    // below, so their places can be compared with these.
    const auto [bandPlace, hintPlace] = [&] {
        const std::vector<std::ptrdiff_t> places = PlacesOf({band, hint});
        return std::pair(places[0], places[1]);
    }();
    // Counted so that the checks in the loops cannot pass merely because no number was found.
    int numbers = 0;
    BattleProperties::AllCrystals().Active().ForEach([&](const auto& crystal) {
        std::vector<const Drawable*> gems;
        std::vector<const Drawable*> texts;
        Collect<SpriteRenderer>(crystal.Owner(), gems);
        Collect<WorldText>(crystal.Owner(), texts);
        for (const std::ptrdiff_t place : PlacesOf(gems)) {
            EXPECT_LT(place, hintPlace) << "a crystal's picture over the hint beside the field";
        }
        for (const std::ptrdiff_t place : PlacesOf(texts)) {
            EXPECT_GT(place, hintPlace) << "a crystal's number under the hint beside the field";
            EXPECT_LT(place, bandPlace) << "a crystal's number over the bar";
            ++numbers;
        }
    });
    EXPECT_GE(numbers, 2);

    // A crystal still above the screen is marked on the bar.
    const Object& cursor = Instantiate(Template::Require("Prefabs/Cursor"));
    const auto* marker = cursor.GetInChildren<SpriteRenderer>();
    ASSERT_TRUE(marker);
    // Tuples compare the layer first and the order only within the same layer: layer 2, order 0
    // stands over layer 1, order 9.
    EXPECT_GT(std::tuple(marker->layer, marker->order), std::tuple(band->layer, band->order));
}

TEST_F(FieldView, TheShipAndItsSupportShipAreDrawnWholeAtEitherEndOfTheirTravel) {
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    game->Set("SUPPORT_GUN", "0");
    // A level that lasts, with a gun that does no harm.
    game->Set("GAME_LEVEL", "3");
    game->Set("PRIMARY_WEAPON_DAMAGE", "0");
    ASSERT_TRUE(StartLevel());
    const auto player = Player::Instance();
    ASSERT_TRUE(player && Bot::Instance());
    // Touches are given in fractions of the screen, so 0 and 1 are its left and right edges.
    for (const float side : {0.0f, 1.0f}) {
        game->CatchBonus("SHIELD");
        game->Touch({side, 0.9f});
        game->RunSeconds(3);
        // The absolute value serves both sides. The edges below mean something only once the ship
        // stands at its limit, so a miss ends the test here.
        ASSERT_NEAR(std::abs(player->Owner().Point().x), 2.6f, 0.01f) << "the ship went to its limit";
        // The ships themselves; a shield's bubble may reach past them.
        for (const Shardvane::Scenes::GameScene::BasePlayer* flier :
             {static_cast<const Shardvane::Scenes::GameScene::BasePlayer*>(player.Get()),
              static_cast<const Shardvane::Scenes::GameScene::BasePlayer*>(Bot::Instance().Get())}) {
            // Measured from the body and not from the flier's own object, which keeps the bubble
            // out of the extent.
            const Object& ship = flier->Body().Owner();
            const auto [left, right] = DrawnExtent(ship);
            EXPECT_GE(left, -Camera::kHalfWidth) << ship.name << " at " << side;
            EXPECT_LE(right, Camera::kHalfWidth) << ship.name << " at " << side;
            // Only what is drawn moves: the gun fires from the ship's own place, and its picture sits on the hull.
            ASSERT_TRUE(flier->Gun);
            const Object& gun = flier->Gun->Owner();
            EXPECT_NEAR(gun.DrawnPose().position.x, ship.DrawnPose().position.x, 1e-4f) << ship.name << " at " << side;
            const Object* hull = ship.Find("Hull");
            ASSERT_TRUE(hull);
            // The gun's picture is taken to be its first child, so a child put before it in the
            // prefab would be measured instead.
            EXPECT_NEAR(gun.Children().front()->DrawnPose().position.x, hull->DrawnPose().position.x, 1e-4f)
                << ship.name << " at " << side;
        }
    }
    // Away from the edges, the support ship is drawn beside the ship, where it flies.
    game->CatchBonus("SHIELD");
    game->Touch({0.5f, 0.9f});
    game->RunSeconds(3);
    const auto [left, right] = DrawnExtent(Bot::Instance()->Body().Owner());
    // The middle of the drawn extent is compared with the ship's own position, so a shift in
    // drawing that stayed on after the edge would show here.
    EXPECT_NEAR((left + right) / 2, Bot::Instance()->Body().Owner().Position().x, 0.05f);
}

TEST_F(FieldView, TheTutorialsWayOutIsAnArrowDownToTheShipsLineUnderItsWordsAndAwayFromEveryCrystal) {
    ASSERT_TRUE(StartLevelAsNewPlayer());
    game->Touch({0.5f, 0.85f});
    for (const char* step : {"MENU_STEP_GUIDE_1", "MENU_STEP_GUIDE_2", "MENU_STEP_GUIDE_3"}) {
        ASSERT_TRUE(RunUntilScreen(step, 10));
        // Compared as a string view, since `==` on two `const char*` would compare addresses.
        // Leaving here keeps the third step open, with the finger still down from the step before.
        if (step == std::string_view("MENU_STEP_GUIDE_3")) break;
        game->RunSeconds(1);
        game->Lift();
        game->Touch({0.5f, 0.85f});
        game->RunFrames(2);
    }
    game->RunSeconds(1);

    const auto step = MenuStep3Guide::Instance();
    ASSERT_TRUE(step && step->moveHere && step->guide);
    ASSERT_TRUE(step->guide->IsActive()) << "the step's picture shows";
    const Vec2 words = step->moveHere->Owner().Point();
    const Vec2 arrow = step->guide->Point();
    EXPECT_FLOAT_EQ(arrow.x, words.x) << "in the words' lane";
    EXPECT_LT(arrow.y, words.y) << "under the words";
    EXPECT_GT(arrow.y, Player::Instance()->Owner().Point().y) << "above the ship's line";
    int crystals = 0;
    BattleProperties::AllCrystals().Active().ForEach([&](const auto& crystal) {
        ++crystals;
        // Half a unit to either side of the arrow must be free, whatever the crystal's height.
        EXPECT_GT(std::abs(crystal.Owner().Point().x - arrow.x), 0.5f) << "the arrow points at a crystal";
    });
    EXPECT_GT(crystals, 0);
}

/// The tutorial's third step, shown while every crystal is held at the height `held`: where its panel stands on the
/// screen, and where the crystals and the words on the ship's line are, in the screen's pixels from the top.
struct ThirdStep {
    // `min.y` is the panel's top edge and `max.y` its bottom one.
    Rect panel;
    float crystals = 0;
    float words = 0;
};

class TutorialPanel : public FieldView {
protected:
    // Plays through the first two steps, then holds the crystals until the third appears and
    // measures it. Any step that fails to come gives an empty result, which the tests assert on
    // before they read it.
    std::optional<ThirdStep> ShowThirdStepWithCrystalsAt(float held) {
        if (!StartLevelAsNewPlayer()) return std::nullopt;
        game->Touch({0.5f, 0.85f});
        for (const char* step : {"MENU_STEP_GUIDE_1", "MENU_STEP_GUIDE_2"}) {
            if (!RunUntilScreen(step, 10)) return std::nullopt;
            game->RunSeconds(1);
            game->Lift();
            game->Touch({0.5f, 0.85f});
            game->RunFrames(2);
        }
        int crystals = 0;
        for (int frame = 0; frame < 600 && game->ReadState().screen != "MENU_STEP_GUIDE_3"; ++frame) {
            // Started afresh each frame, so after the loop it tells how many crystals were held in
            // the last one.
            crystals = 0;
            BattleProperties::AllCrystals().Active().ForEach([&](auto& crystal) {
                // Repeated before every frame because the battle goes on moving the crystals; each
                // keeps its own lane.
                crystal.Owner().MoveTo({crystal.Owner().Point().x, held});
                ++crystals;
            });
            game->RunFrames(1);
        }
        game->RunSeconds(0.5f);
        const auto step = MenuStep3Guide::Instance();
        // No crystals also covers a third step that was already open, where the loop never ran.
        if (crystals == 0 || !step || !step->container || !step->container->IsActive() || !step->moveHere)
            return std::nullopt;
        return ThirdStep{.panel = step->container->Require<Widget>().ScreenRect(),
                         .crystals = Camera::WorldToScreen({0, held}).y,
                         .words = Camera::WorldToScreen(step->moveHere->Owner().Point()).y};
    }

    static void ExpectClear(const ThirdStep& shown) {
        // The crystals must be more than 100 pixels above the panel's top or below its bottom. For
        // a panel from 400 to 700, crystals at 290 or 810 are clear, and those at 350 are covered.
        EXPECT_TRUE(shown.crystals < shown.panel.min.y - 100 || shown.crystals > shown.panel.max.y + 100)
            << "the panel, from " << shown.panel.min.y << " to " << shown.panel.max.y << ", covers the crystals at "
            << shown.crystals;
        // With the panel's bottom at 700, the words must stand lower than 740.
        EXPECT_LT(shown.panel.max.y, shown.words - 40) << "the panel covers the words on the ship's line";
    }
};

TEST_F(TutorialPanel, GoesDownWhereItWouldCoverTheCrystalsThatTheThirdStepSpeaksOf) {
    // One unit above the world's zero height; the next test holds them as far below it.
    const std::optional<ThirdStep> shown = ShowThirdStepWithCrystalsAt(1.0f);
    ASSERT_TRUE(shown);
    ExpectClear(*shown);
}

TEST_F(TutorialPanel, KeepsItsPlaceOverCrystalsLowerDown) {
    const std::optional<ThirdStep> shown = ShowThirdStepWithCrystalsAt(-1.0f);
    ASSERT_TRUE(shown);
    ExpectClear(*shown);
}

} // namespace
} // namespace Testing
