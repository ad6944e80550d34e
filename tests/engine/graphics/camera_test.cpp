/*
 * Bounds how far a shaking camera moves a corner of the view. The test's lambda plays one second,
 * optionally adding shakes before each frame, and returns the corner's largest shift as a fraction
 * of the view's width.
 */
#include "engine/graphics/camera.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

using CameraTest = Testing::EngineTest;

TEST_F(CameraTest, AShakeIsFeltButAHundredStayWithinTheLimitAndEndAtRest) {
    auto& camera = Object::Create("camera").Add<Camera>();
    const ShakeSettings death{.magnitude = 1.5f, .rotationInfluence = {2, 1, 1}};
    const auto furthestInASecond = [&](int shakesPerFrame) {
        const Vec2 corner(Camera::kHalfWidth, Camera::kHalfHeight);
        float furthest = 0;
        for (int frame = 0; frame <= Time::kFramesPerSecond; ++frame) {
            for (int shake = 0; shake < shakesPerFrame; ++shake) camera.Shake(death);
            RunFrames();
            const auto [offset, degrees] = camera.CurrentTremor();
            furthest = std::max(furthest, glm::distance(corner, Rotated(corner, degrees) + offset));
        }
        return furthest / (2 * Camera::kHalfWidth);
    };

    camera.Shake(death);
    EXPECT_GT(furthestInASecond(0), 0.004f);
    // Some 120 shakes pile up in this second, yet 0.015 of the width remains the limit.
    EXPECT_LE(furthestInASecond(2), 0.015f);
    RunSeconds(1);
    EXPECT_EQ(furthestInASecond(0), 0);
}

} // namespace
} // namespace Engine
