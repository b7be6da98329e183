/*
 * Loads small JSON scenes into a headless driver, advances them by a fixed time step and compares
 * where nodes and textures end up with values worked out by hand. Each test calls load first,
 * because the driver that node() and the stepping calls go through exists only after it. Fields
 * left out of a scene keep the component's defaults, so many of the expected numbers pin those
 * defaults as well as the motion. Changing a default rate, range or place therefore means working
 * the numbers out again.
 */
#include "effects/TranslateObject.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace nh {
namespace {

class Motion : public testing::Test {
protected:
    // Replaces the driver, so a second call would start from a new scene. The function returns
    // void because a fatal gtest assertion needs that, and front() is evaluated only when the
    // assertion fails, when the list has an entry.
    void load(const std::string& json, double dt = 1.0 / 60.0) {
        driver = std::make_unique<HeadlessDriver>(HeadlessDriver::Options{dt, 0, {}});
        auto errors = driver->load(json);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    // The path must name a node of the loaded scene, since the result is dereferenced directly.
    SceneNode& node(const char* path) { return *driver->scene().findNode(path); }
    std::unique_ptr<HeadlessDriver> driver;
};

// The angle between a node's forward axis and where it pointed at the start, about y.
float yawDegrees(const SceneNode& n) {
    Vec3 f = n.forward();
    // Facing +z reads 0 and facing +x reads 90. The result stays within -180 to 180, so a whole
    // turn reads 0 again.
    return std::atan2(f.x, f.z) * 180 / 3.14159265f;
}

TEST_F(Motion, RotatorsTurnAtTheirRatesAndRotateObjectIgnoresAStoredFalse) {
    load(R"({"nodes": [
        {"name": "R", "components": [{"type": "RotateObject", "fields": {"rotate": false}}]},
        {"name": "S", "components": [{"type": "SgtRotate"}]},
        {"name": "K", "components": [{"type": "KunaiRotation", "fields": {"ySpeed": -45}}]}]})");
    driver->run(60); // one second
    EXPECT_NEAR(yawDegrees(node("/R")), 7, 1e-3f);
    EXPECT_NEAR(yawDegrees(node("/K")), -45, 1e-3f);
    driver->run(156); // 3.6 s in all: SgtRotate is round once
    // 60 + 156 = 216 frames at 1/60 s make 3.6 s, and one full turn in that time is 100 degrees
    // per second.
    EXPECT_NEAR(yawDegrees(node("/S")), 0, 1e-2f);
    // The yaw ignores any tilt of the axis; a z of 1 shows that the node points straight ahead
    // again.
    EXPECT_NEAR(node("/S").forward().z, 1, 1e-5f);
}

TEST_F(Motion, SgtMoveGoesAlongTheWayItFaces) {
    load(
        R"({"nodes": [{"name": "M", "rotation": [0, 90, 0], "components": [{"type": "SgtMove"}]}]})");
    // 120 frames are two seconds, so the 2 units below mean 1 unit per second along the forward
    // axis.
    driver->run(120);
    Vec3 p = node("/M").worldPosition();
    EXPECT_NEAR(p.x, 2, 1e-4f); // facing +x after a quarter turn about y
    EXPECT_NEAR(p.z, 0, 1e-4f);
}

TEST_F(Motion, TranslateObjectSwingsBetweenMinusSevenAndSeven) {
    load(
        R"({"nodes": [{"name": "T", "position": [3, 1, 2], "components": [{"type": "TranslateObject"}]}]})");
    // The swing covers 14 units in 7 s, 2 units per second, and repeats after 14 s. At time 0 the
    // node is already at -7 although the scene puts it at x = 3: the swing sets x outright, while
    // y and z keep the scene's values. The times ascend because one driver runs through them all.
    const std::pair<double, float> samples[] = {{0, -7},   {3.5, 0}, {7, 7},
                                                {10.5, 0}, {14, -7}, {17.5, 0}};
    for (auto [t, x] : samples) {
        driver->runUntil(t);
        Vec3 p = node("/T").worldPosition();
        EXPECT_NEAR(p.x, x, 1e-4f) << t;
        EXPECT_EQ(p.y, 1);
        EXPECT_EQ(p.z, 2);
    }
    // With a period of 2 * 14 = 28, -3 wraps to 25, and 14 - |25 - 14| = 3.
    EXPECT_EQ(TranslateObject::pingPong(-3, 14), 3); // repeat wraps below zero too
}

TEST_F(Motion, EndlessLoopWrapsBelowMinusHalfItsLengthAndNotAtIt) {
    const float exact = -25.0f + 7 * 0.1f; // lands on exactly -25 after one move
    // Checks the float arithmetic itself: if the subtraction missed -25 by one rounding step, the
    // boundary case for B would test nothing.
    ASSERT_EQ(exact - 7 * 0.1f, -25.0f);
    load(R"({"nodes": [
        {"name": "Road", "components": [{"type": "EndlessLoop", "fields": {"RoadPieces": ["/A", "/B", null, "/C"]}},
                                        {"type": "EndlessLoop1", "fields": {"RoadPieces": ["/D"]}}]},
        {"name": "A", "position": [-24.9, 1, 2]}, {"name": "B", "position": [)" +
             std::to_string(exact) + R"(, 0, 0]},
        {"name": "C", "position": [5, 0, 0]}, {"name": "D", "position": [-74.9, 0, 0]}]})",
         0.1);
    // The position travelled through text with six decimals; this makes sure the same float came
    // back, as B must land on the limit exactly.
    ASSERT_EQ(node("/B").worldPosition().x, exact);
    driver->step();
    // One step of 0.1 s moves A by 0.7: -24.9 - 0.7 = -25.6, which is below -25, so 50 is added
    // and 24.4 results.
    EXPECT_NEAR(node("/A").worldPosition().x, 24.4f, 1e-5f);
    EXPECT_EQ(node("/A").worldPosition().y, 1);
    EXPECT_EQ(node("/A").worldPosition().z, 2);
    EXPECT_EQ(node("/B").worldPosition().x, -25.0f);
    EXPECT_EQ(node("/C").worldPosition().x, 5); // after the empty entry: not moved
    // The other loop has its own numbers: 74.9 is what a step of 0.2 and a shift of 150 make of
    // -74.9.
    EXPECT_NEAR(node("/D").worldPosition().x, 74.9f, 1e-4f);
}

TEST_F(Motion, WaterScrollScrollsBothTexturesAndBreathesTheirVerticalScale) {
    load(R"({"materials": {"W": {"shader": "water", "textures": {"_MainTex": {"texture": "ripples"},
                                  "_MainTex2": {"texture": "noise"}}},
                           "One": {"textures": {"_MainTex": {"texture": "ripples"}}}},
        "nodes": [{"name": "W", "components": [{"type": "MeshRenderer", "fields": {"material": "material:W"}},
                                               {"type": "WaterScroll", "fields": {"Tiling": true, "scrollSpeed2": -1}}]},
                  {"name": "One", "components": [{"type": "MeshRenderer", "fields": {"material": "material:One"}},
                                                 {"type": "WaterScroll", "fields": {"TilingOnlyY": true}}]}]})");
    // Both start outside the expected band, so the first sample replaces them.
    float low = 1, high = 0;
    for (int i = 0; i < 120; ++i) {
        driver->step();
        const Material& m = node("/W").getComponent<MeshRenderer>()->material();
        for (const char* tex : {"_MainTex", "_MainTex2"}) {
            EXPECT_EQ(m.textureScale(tex).x, 2);
            low = std::min(low, m.textureScale(tex).y);
            high = std::max(high, m.textureScale(tex).y);
        }
    }
    // Sampled at 60 fps the wave comes within a few ten-thousandths of both ends.
    EXPECT_NEAR(low, 0.94f, 5e-4f);
    EXPECT_NEAR(high, 0.97f, 5e-4f);
    EXPECT_GE(low, 0.94f - 1e-6f);
    EXPECT_LE(high, 0.97f + 1e-6f);
    const float t = driver->engine().time();
    Material& w = node("/W").getComponent<MeshRenderer>()->material();
    // Exact equality ties the offset to the engine's time multiplied by the speed.
    EXPECT_EQ(w.textureOffset("_MainTex").x, t * 0.5f);
    EXPECT_EQ(w.textureOffset("_MainTex2").x, t * -1.0f);
    EXPECT_EQ(driver->scene().findMaterial("W")->textureOffset("_MainTex").x,
              0); // shared untouched

    Material& one = node("/One").getComponent<MeshRenderer>()->material();
    // With TilingOnlyY the scroll runs along y instead of x, and the horizontal scale stays 1
    // where W has 2.
    EXPECT_EQ(one.textureOffset("_MainTex").y, t * 0.5f);
    EXPECT_FALSE(one.hasProperty("_MainTex2")); // skipped, and the scale write adds nothing
    EXPECT_EQ(one.textureScale("_MainTex").x, 1);
}

TEST_F(Motion, SetPositionHoldsItsPlaceInTheViewAsTheCameraMoves) {
    load(R"({"nodes": [{"name": "Cam", "position": [0, 1, 10], "components": [{"type": "Camera"}]},
                       {"name": "Badge", "components": [{"type": "SetPosition"}]}]})");
    const Camera& camera = *node("/Cam").getComponent<Camera>();
    for (Vec3 place : {Vec3{0, 1, 10}, Vec3{4, -2, 0}}) {
        node("/Cam").setLocalPosition(place);
        // Turns the camera by 0 and then 40 degrees, so the badge has to follow its rotation as
        // well as its position.
        node("/Cam").setLocalEuler({0, place.x * 10, 0});
        driver->step();
        Vec3 seen = camera.worldToViewFraction(node("/Badge").worldPosition());
        EXPECT_NEAR(seen.x, 0.26f, 1e-4f);
        EXPECT_NEAR(seen.y, 0.93f, 1e-4f);
        EXPECT_NEAR(seen.z, 9, 1e-3f);
    }
    node("/Cam").setActive(false);
    Vec3 before = node("/Badge").worldPosition();
    driver->step();
    EXPECT_EQ(node("/Badge").worldPosition(), before); // no main camera: nothing moves
}

// The inset is in heights of the view on both axes: the same distance from the corner in
// pixels at every window shape, so a narrow window moves the node in rather than off the side.
TEST_F(Motion, CornerAnchorKeepsItsDistanceFromTheCornerAtEveryWindowShape) {
    load(R"({"nodes": [{"name": "Cam", "position": [0, 1, 10], "rotation": [8, 180, 0],
                        "components": [{"type": "Camera"}]},
                       {"name": "TopRight", "components": [{"type": "CornerAnchor",
                           "fields": {"inset": [0.2, 0.1], "depth": 6}}]},
                       {"name": "BottomLeft", "components": [{"type": "CornerAnchor",
                           "fields": {"corner": [0, 0], "inset": [0.2, 0.1], "depth": 6}}]}]})");
    const Camera& camera = *node("/Cam").getComponent<Camera>();
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{600, 900}}) {
        driver->engine().setScreenSize(width, height);
        driver->step();
        // Converts the inset from view heights to a fraction of the width: 0.2 * 720 / 1280 =
        // 0.1125 in the wide window, 0.15 at 800x600 and 0.3 at 600x900. The vertical inset is
        // already a fraction of the height and needs no conversion.
        const float inX = 0.2f * static_cast<float>(height) / static_cast<float>(width);
        const Vec3 topRight = camera.worldToViewFraction(node("/TopRight").worldPosition());
        const Vec3 bottomLeft = camera.worldToViewFraction(node("/BottomLeft").worldPosition());
        EXPECT_NEAR(topRight.x, 1 - inX, 1e-4f) << width << "x" << height;
        EXPECT_NEAR(topRight.y, 0.9f, 1e-4f);
        EXPECT_NEAR(topRight.z, 6, 1e-3f);
        EXPECT_NEAR(bottomLeft.x, inX, 1e-4f) << width << "x" << height;
        EXPECT_NEAR(bottomLeft.y, 0.1f, 1e-4f);
    }
}

} // namespace
} // namespace nh
