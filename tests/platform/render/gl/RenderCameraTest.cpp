/*
 * Pins down the camera's conversions between pixels, fractions of the view and points in the
 * world. View fractions run from (0,0) at the bottom left to (1,1) at the top right, and the third
 * number is the depth along the camera's forward axis, in world units. The first tests compare
 * with results worked out by hand; later ones check that the conversions undo each other and agree
 * with the matrices used for projection.
 */
#include "platform/render/RenderCamera.h"

#include <gtest/gtest.h>

namespace nh::render {
namespace {

constexpr glm::vec2 viewport{1280.0f, 720.0f};
constexpr float tolerance = 1e-4f;

void expectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A yaw of 0 looks along -Z, and positive angles turn to the left.
CameraView cameraAt(glm::vec3 position, float yawDegrees, float fovDegrees = 90.0f) {
    CameraView camera;
    camera.position = position;
    camera.rotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    camera.verticalFovDegrees = fovDegrees;
    return camera;
}

TEST(RenderCamera, PixelsAndViewFractionsScaleByTheViewSizeForPointsAndDifferences) {
    expectNear(pixelToViewFraction({128.0f, 72.0f, 5.0f}, viewport), {0.1f, 0.1f, 5.0f});
    // Plain scaling with no offset, so a difference converts like a point: -640 / 1280 is -0.5.
    expectNear(pixelToViewFraction({-640.0f, 360.0f, 0.0f}, viewport), {-0.5f, 0.5f, 0.0f});
    expectNear(viewFractionToPixel({1.0f, 1.0f, 2.0f}, viewport), {1280.0f, 720.0f, 2.0f});
}

TEST(RenderCamera, ViewFractionsReachTheEdgesOfTheFieldOfView) {
    const CameraView camera = cameraAt({1.0f, 2.0f, 3.0f}, 0.0f, 90.0f);
    const float aspect = viewport.x / viewport.y;
    struct Case {
        glm::vec3 fraction;
        glm::vec3 expected;
    };
    // At 90 degrees the tangent of the half angle is 1, so half the view's height equals the depth
    // and half its width is the depth times the aspect. For the last case, at depth 2, that gives
    // x = 1 + 2 * aspect, y = 2 - 2 = 0 and z = 3 - 2 = 1.
    const Case cases[] = {
        {{0.5f, 0.5f, 4.0f}, {1.0f, 2.0f, -1.0f}},             // Centre: straight ahead
        {{0.5f, 1.0f, 1.0f}, {1.0f, 3.0f, 2.0f}},              // Top edge: 45 degrees up
        {{0.0f, 0.5f, 1.0f}, {1.0f - aspect, 2.0f, 2.0f}},     // Left edge, widened by aspect
        {{1.0f, 0.0f, 2.0f}, {1.0f + 2 * aspect, 0.0f, 1.0f}}, // Bottom-right corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fraction.x << "," << c.fraction.y);
        expectNear(viewFractionToWorld(camera, viewport, c.fraction), c.expected);
    }
}

TEST(RenderCamera, TurnedCameraLooksAlongItsRotatedForwardAxis) {
    // A quarter turn to the left about +Y: forward -Z becomes -X, right +X becomes -Z.
    const CameraView camera = cameraAt({0.0f, 0.0f, 0.0f}, 90.0f);
    expectNear(cameraForward(camera), {-1.0f, 0.0f, 0.0f});
    expectNear(cameraRight(camera), {0.0f, 0.0f, -1.0f});
    expectNear(viewFractionToWorld(camera, viewport, {0.5f, 0.5f, 3.0f}), {-3.0f, 0.0f, 0.0f});
}

TEST(RenderCamera, WorldAndPixelConversionsAreInverse) {
    CameraView camera = cameraAt({2.0f, 1.5f, -4.0f}, 30.0f, 60.0f);
    // Multiplied on the right, the tilt is about the camera's own sideways axis, not the world's.
    camera.rotation = camera.rotation * glm::angleAxis(glm::radians(-12.0f), glm::vec3(1, 0, 0));
    const glm::vec3 pixels[] = {{0, 0, 1}, {640, 360, 10}, {1279, 719, 0.5f}, {100, 650, 55}};
    for (const glm::vec3& pixel : pixels) {
        const glm::vec3 world = pixelToWorld(camera, viewport, pixel);
        const glm::vec3 back = worldToPixel(camera, viewport, world);
        // Looser than the shared tolerance because the unit is a pixel: 0.01 of 1280 is about
        // 0.000008 of the width.
        EXPECT_NEAR(back.x, pixel.x, 1e-2f);
        EXPECT_NEAR(back.y, pixel.y, 1e-2f);
        EXPECT_NEAR(back.z, pixel.z, 1e-3f);
    }
}

TEST(RenderCamera, ProjectionAgreesWithTheConversions) {
    CameraView camera = cameraAt({0.5f, 1.0f, 6.0f}, -20.0f, 50.0f);
    const glm::vec3 world = viewFractionToWorld(camera, viewport, {0.8f, 0.3f, 7.0f});
    const glm::vec4 clip =
        projectionMatrix(camera, viewport) * viewMatrix(camera) * glm::vec4(world, 1.0f);
    // Dividing by w gives -1 to 1, so 0.6 becomes 0.8 here and -0.4 becomes 0.3 below. In a
    // perspective projection w itself is the depth, hence the 7.
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, 0.8f, tolerance);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, 0.3f, tolerance);
    EXPECT_NEAR(clip.w, 7.0f, tolerance);
}

TEST(RenderCamera, PointsBehindTheCameraHaveNegativeDepth) {
    const CameraView camera = cameraAt({0.0f, 0.0f, 0.0f}, 0.0f);
    EXPECT_LT(worldToViewFraction(camera, viewport, {0.0f, 0.0f, 5.0f}).z, 0.0f);
}

} // namespace
} // namespace nh::render
