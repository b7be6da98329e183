/*
 * Loads small scenes into a headless driver to check which camera Camera::main picks, and that
 * pixels, view fractions and world positions convert into one another. A view fraction has its
 * centre at 0.5, 0.5 and its top edge at y = 1, and its z carries the depth along the camera's
 * forward axis.
 */
#include "platform/render/Camera.h"
#include "platform/backend/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

class CameraTest : public testing::Test {
protected:
    void load(const std::string& json) {
        auto errors = driver.load(json);
        ASSERT_TRUE(errors.empty()) << errors.front();
        // The conversion test relies on this size for its fractions.
        driver.engine().setScreenSize(1920, 1080);
    }
    SceneNode& node(const char* path) { return *driver.scene().findNode(path); }
    HeadlessDriver driver;
};

TEST_F(CameraTest, MainIsTheFirstEnabledMainCameraOnAnActiveNode) {
    load(R"({"nodes": [
        {"name": "Off", "active": false, "components": [{"type": "Camera"}]},
        {"name": "Side", "components": [{"type": "Camera", "fields": {"main": false}}]},
        {"name": "Disabled", "components": [{"type": "Camera", "enabled": false}]},
        {"name": "View", "components": [{"type": "Camera"}]},
        {"name": "Later", "components": [{"type": "Camera"}]}]})");
    Scene& scene = driver.scene();
    // Off, Side and Disabled each fail one condition, and Later loses to View because it comes
    // after it.
    EXPECT_EQ(Camera::main(scene), node("/View").getComponent<Camera>());
    node("/Off").setActive(true);
    // Off stands first in the scene, so it takes over as soon as it is active, without a step.
    EXPECT_EQ(Camera::main(scene), node("/Off").getComponent<Camera>());
    node("/Off").setActive(false);
    node("/View").setActive(false);
    node("/Later").setActive(false);
    // Side and Disabled still do not qualify, and there is no fallback to them.
    EXPECT_EQ(Camera::main(scene), nullptr);
}

TEST_F(CameraTest, ConversionsBetweenPixelsViewFractionsAndWorldAgree) {
    load(R"({"nodes": [{"name": "View", "position": [1, 2, 3], "rotation": [10, 30, 0],
                        "components": [{"type": "Camera", "fields": {"fieldOfView": 60}}]}]})");
    const Camera& camera = *node("/View").getComponent<Camera>();

    // 192 / 1920 = 0.1 and -540 / 1080 = -0.5; positions off the screen are not clamped.
    Vec3 f = camera.screenToViewFraction({192, -540, 0});
    EXPECT_FLOAT_EQ(f.x, 0.1f);
    EXPECT_FLOAT_EQ(f.y, -0.5f);

    // The centre of the view lies straight ahead, along the node's forward axis.
    Vec3 ahead = camera.viewFractionToWorld({0.5f, 0.5f, 9});
    Vec3 expected = node("/View").worldPosition() + node("/View").forward() * 9;
    EXPECT_NEAR(ahead.x, expected.x, 1e-4f);
    EXPECT_NEAR(ahead.y, expected.y, 1e-4f);
    EXPECT_NEAR(ahead.z, expected.z, 1e-4f);

    for (Vec3 point : {Vec3{0.26f, 0.93f, 9}, Vec3{0, 1, 2}, Vec3{0.8f, 0.1f, 50}}) {
        Vec3 back = camera.worldToViewFraction(camera.viewFractionToWorld(point));
        EXPECT_NEAR(back.x, point.x, 1e-4f);
        EXPECT_NEAR(back.y, point.y, 1e-4f);
        // Depth gets a wider tolerance, since float rounding grows with values as large as 50.
        EXPECT_NEAR(back.z, point.z, 1e-3f);
    }
    // The top edge of the view at depth 1 is tan(30°) above the axis.
    Vec3 top =
        camera.viewFractionToWorld({0.5f, 1, 1}) - camera.viewFractionToWorld({0.5f, 0.5f, 1});
    // 30 degrees is half the fieldOfView of 60, so that angle spans the view's height, not its
    // width.
    EXPECT_NEAR(length(top), std::tan(30 * 3.14159265f / 180), 1e-5f);
}

} // namespace
} // namespace nh
