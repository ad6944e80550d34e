/*
 * Tests where the autopilot steers the ship on hand-made fields. Each test sets up a Scene, and
 * most add crystals or coins; it then looks at the x that Aim returns or lets Flown move the ship
 * after it for a while. A pilot remembers what it saw in the previous Aim, so each test begins
 * with a new one.
 */
#include "playtest/autopilot.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using Engine::Vec2;
using Playtest::Thing;
using Playtest::ThingKind;

constexpr float kGravity = 9.81f * 0.3f;

/// A ship in the middle of the floor, and whatever is put on the field.
struct Scene {
    Playtest::Field field{.status = "NEW",
                          .ship = Playtest::Ship{.position = {0, -3.5f}, .radius = 0.19f, .speed = 11},
                          .arena = Playtest::Arena{.left = -2.81f, .right = 2.81f, .floor = -3.95f, .top = 5.05f},
                          .bounce = 7};

    Scene& With(Thing thing) {
        field.things.push_back(std::move(thing));
        return *this;
    }
};

Thing Crystal(Vec2 position, Vec2 velocity = {}, float radius = 0.5f) {
    return {.kind = ThingKind::crystal,
            .position = position,
            .velocity = velocity,
            .radius = radius,
            .gravity = kGravity,
            .hp = 5};
}

Thing Coin(float x) { return {.kind = ThingKind::coin, .position = {x, -3.8f}, .radius = 0.15f, .gravity = 9.81f}; }

/// Where the ship is after `seconds` of following the pilot, with nothing on the field moving.
float Flown(Playtest::Autopilot& pilot, Scene scene, float seconds = 1) {
    Playtest::Ship& ship = *scene.field.ship;
    // Fifty steps make a second. A ship of speed 11 covers 11 / 50 = 0.22 in one step, which is
    // the limit on each move below.
    for (int step = 0; step < static_cast<int>(seconds * 50); ++step) {
        const float target = pilot.Aim(scene.field).value();
        const float move = std::clamp(target - ship.position.x, -0.22f, 0.22f);
        ship.position.x += move;
    }
    return ship.position.x;
}

TEST(AutopilotTest, ItStepsAsideFromACrystalThatFallsOnTheShip) {
    Playtest::Autopilot pilot;
    Scene scene;
    scene.With(Crystal({0.1f, -1.5f}, {0, -4}));
    const float target = pilot.Aim(scene.field).value();
    // The two only miss each other when their centres are further apart than both radii together,
    // 0.5 + 0.19 = 0.69, measured from the crystal's x of 0.1.
    EXPECT_GT(std::abs(target - 0.1f), 0.5f + 0.19f) << target;
}

TEST(AutopilotTest, ItSeesASatelliteMoveThoughItHasNoBody) {
    Playtest::Autopilot pilot;
    Scene scene;
    scene.field.frameSeconds = 1.0f / 60;
    Thing satellite{.kind = ThingKind::crystal, .id = 7, .position = {0.1f, -1}, .radius = 0.3f, .hp = 1};
    scene.With(satellite);
    static_cast<void>(pilot.Aim(scene.field));
    // The satellite's velocity stays zero, so its fall shows only in the change of position
    // between two Aims under the same id: 6 / 60 = 0.1 lower after one frame. This is why the
    // first Aim is needed although its result is dropped.
    scene.field.things[0].position.y -= 6 * scene.field.frameSeconds; // falling at 6 a second
    const float target = pilot.Aim(scene.field).value();
    EXPECT_GT(std::abs(target - 0.1f), 0.3f + 0.19f) << target;
}

TEST(AutopilotTest, ItShootsTheLowestCrystalWhileThatIsSafe) {
    Playtest::Autopilot pilot;
    Scene scene;
    scene.With(Crystal({-2, 4})).With(Crystal({1.5f, 2}, {0, 0.5f}));
    EXPECT_NEAR(Flown(pilot, scene), 1.5f, 0.3f);
}

TEST(AutopilotTest, ACrowdedFieldThatFallsLaterStillGetsShot) {
    Playtest::Autopilot pilot;
    Scene scene;
    for (float x = -2.5f; x < 2.6f; x += 1) scene.With(Crystal({x, 0.5f}, {0, -3}));
    const float target = pilot.Aim(scene.field).value();
    // The crystals stand 1 apart from -2.5 to 2.5, so the remainder is the distance to the nearest
    // centre. A target of 0.3 gives 2.8, which is 0.2 short of 3, and 0.2 is within the 0.35
    // allowed.
    EXPECT_LT(std::abs(std::remainder(target + 2.5f, 1.0f)), 0.5f * 0.7f) << target << " is under no crystal";
}

TEST(AutopilotTest, ItGathersACoinWhenNothingThreatens) {
    Playtest::Autopilot pilot;
    Scene scene;
    scene.With(Coin(-1.8f));
    EXPECT_NEAR(Flown(pilot, scene), -1.8f, 0.2f);
}

TEST(AutopilotTest, ItLeavesACoinThatACrystalIsAboutToLandOn) {
    Playtest::Autopilot pilot;
    Scene scene;
    scene.With(Coin(-1.8f)).With(Crystal({-1.8f, -2.4f}, {0, -3}));
    EXPECT_GT(std::abs(pilot.Aim(scene.field).value() + 1.8f), 0.5f + 0.19f);
}

TEST(AutopilotTest, WithoutAShipInPlayItLetsGo) {
    Playtest::Autopilot pilot;
    Scene scene;
    scene.field.status = "WIN";
    EXPECT_EQ(pilot.Aim(scene.field), std::nullopt);
    // The first case has a ship but a finished level; this one has a level in play but no ship.
    scene.field = {.status = "NEW"};
    EXPECT_EQ(pilot.Aim(scene.field), std::nullopt);
}

} // namespace
} // namespace Testing
