/*
 * Checks three aids for looking at a scene: a stepper that shows a child node and writes its name
 * to a label, a camera steered with the pointer, and a frame-time readout. `ViewingAids` holds the
 * driver and scene loading, and `MoveCameraTest` adds a fixed camera scene with `hold`, which
 * turns a press and a drag into frames of motion. Screen sizes are set by hand so that drags
 * become simple fractions of the view and the readout's layout can be compared exactly.
 */
#include "effects/FPS.h"
#include "effects/ParticleManager.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/render/TextLabel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nh {
namespace {

class ViewingAids : public testing::Test {
protected:
    void load(const std::string& json) {
        auto errors = driver.load(json);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    SceneNode& node(const char* path) { return *driver.scene().findNode(path); }
    HeadlessDriver driver;
};

TEST_F(ViewingAids, ParticleManagerStepsThroughItsChildrenAndNamesTheShownOne) {
    load(R"({"nodes": [{"name": "Label", "components": [{"type": "TextLabel"}]},
        {"name": "Hide"},
        {"name": "M", "components": [{"type": "ParticleManager", "fields": {"pText": "/Label",
            "disableObject": true, "goToDisable": "/Hide"}}],
         "children": [{"name": "Rain", "active": false}, {"name": "Snow", "active": false}, {"name": "Mist"}]}]})");
    driver.step();
    auto& manager = *node("/M").getComponent<ParticleManager>();
    auto& label = *node("/Label").getComponent<TextLabel>();
    // One digit each for Rain, Snow and Mist, 1 when the node's own flag is on.
    auto shown = [&] {
        std::string names;
        for (const char* path : {"/M/Rain", "/M/Snow", "/M/Mist"}) {
            names += node(path).activeSelf() ? "1" : "0";
        }
        return names;
    };
    EXPECT_EQ(shown(), "101"); // the others are left as the scene stored them
    EXPECT_EQ(label.text, "Rain");
    EXPECT_FALSE(node("/Hide").activeSelf());

    struct Step {
        const char* method;
        const char* label;
        const char* shown;
    };
    // The first move switches Rain off and Snow on, while Mist is still on from the scene, hence
    // "011". From the second move on only one child shows. The third wraps from last to first, and
    // the fourth wraps back the other way.
    const Step steps[] = {{"GoForward", "Snow", "011"},
                          {"GoForward", "Mist", "001"},
                          {"GoForward", "Rain", "100"},
                          {"GoBackward", "Mist", "001"},
                          {"GoBackward", "Snow", "010"}};
    for (const auto& s : steps) {
        ASSERT_TRUE(manager.invoke(s.method, {}));
        EXPECT_EQ(label.text, s.label) << s.method;
        EXPECT_EQ(shown(), s.shown) << s.method;
    }
}

TEST_F(ViewingAids, ParticleManagerWithoutChildrenStopsAtTheFirstEntry) {
    load(
        R"({"nodes": [{"name": "Label", "components": [{"type": "TextLabel", "fields": {"text": "x"}}]},
        {"name": "M", "components": [{"type": "ParticleManager", "fields": {"pText": "/Label"}}]}]})");
    driver.step();
    auto& manager = *node("/M").getComponent<ParticleManager>();
    bool handled = false; // as a bound event runs it: a setting error ends the call quietly
    // The guard absorbs the setting error, so the assignment never happens and `handled` keeps its
    // starting value.
    Scene::guard([&] { handled = manager.invoke("GoForward", {}); });
    EXPECT_FALSE(handled); // ended by the setting error before it could answer
    // The old text shows that the call ended before it wrote to the label.
    EXPECT_EQ(node("/Label").getComponent<TextLabel>()->text, "x");
}

class MoveCameraTest : public ViewingAids {
protected:
    void SetUp() override {
        load(
            R"({"nodes": [{"name": "Cam", "position": [0, 0, 0], "components": [{"type": "Camera"}, {"type": "MoveCamera"}]}]})");
        // With a view of 1000 by 500, a drag of 100 across is a tenth and one of 250 upward is a
        // half.
        driver.engine().setScreenSize(1000, 500);
        driver.step();
    }
    void hold(int button, Vec2 from, Vec2 to, int frames) {
        auto& pointer = driver.nextInput().pointer;
        pointer.position = from;
        pointer.down[button] = pointer.held[button] = true;
        // The press lands at `from` in a frame of its own, so there is no offset yet and `frames`
        // counts only the frames spent with the pointer at `to`.
        driver.step();
        // The same input object is written again after the step. The button stays held when this
        // returns, and a caller that wants it released must clear `held` itself.
        pointer.position = to;
        driver.run(frames);
    }
};

TEST_F(MoveCameraTest, PrimaryButtonTenPercentRightTurnsPointFourDegreesAFrame) {
    // The pointer rests at its new place while the turn goes on, so the offset is measured from
    // where the button went down, not from the last frame. A tenth of the view gives 0.4 degrees a
    // frame, 2 degrees in 5 frames.
    hold(0, {500, 250}, {600, 250}, 5);
    Vec3 f = node("/Cam").forward();
    EXPECT_NEAR(std::atan2(f.x, f.z) * 180 / 3.14159265f, 5 * 0.4f, 1e-3f);
    EXPECT_NEAR(f.y, 0, 1e-6f);
    driver.nextInput().pointer.held[0] = false;
    driver.run(3); // released: the turn stops
    EXPECT_NEAR(std::atan2(node("/Cam").forward().x, node("/Cam").forward().z) * 180 / 3.14159265f,
                2.0f, 1e-3f);
}

TEST_F(MoveCameraTest, MiddleButtonHalfAViewUpMovesTwoUnitsForwardAFrame) {
    // Half the view at the same factor of 4 is 2 units a frame, so 3 frames make 6 along the
    // forward axis.
    hold(2, {500, 100}, {500, 350}, 3);
    Vec3 p = node("/Cam").worldPosition();
    Vec3 f = node("/Cam").forward();
    EXPECT_NEAR(p.x, 6 * f.x, 1e-4f);
    EXPECT_NEAR(p.z, 6 * f.z, 1e-4f);
}

TEST_F(MoveCameraTest, SecondaryButtonPansAlongTheNodesOwnAxes) {
    node("/Cam").setLocalEuler({0, 90, 0});
    // A quarter of the view times 4 is 1 unit a frame, 2 units in all.
    hold(1, {0, 0}, {250, 0}, 2); // a quarter of the view to the right
    Vec3 p = node("/Cam").worldPosition();
    EXPECT_NEAR(p.z, -2, 1e-4f); // own +x faces world -z after a quarter turn
    EXPECT_NEAR(p.x, 0, 1e-4f);
}

TEST(FPS, ReadoutSmoothsTowardTheFrameTimeAndScalesWithTheScreen) {
    // Frames of 1/50 s give a true reading of 20 ms.
    HeadlessDriver driver(HeadlessDriver::Options{1.0 / 50.0, 0, {}});
    auto errors = driver.load(R"({"nodes": [{"name": "F", "components": [{"type": "FPS"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    driver.engine().setScreenSize(1920, 1080);
    auto& fps = *driver.scene().findNode("/F")->getComponent<FPS>();
    driver.step();
    // The first frame moves the smoothed time a tenth of the way from 0 to 20 ms, which is 2 ms,
    // and 1 / 0.002 is 500.
    EXPECT_EQ(fps.readout(), "2.0 ms (500 fps)"); // smoothed from 0: a high rate at first
    // If a tenth of the gap closes each frame, 300 more leave far less than the one decimal shown.
    driver.run(300);
    EXPECT_EQ(fps.readout(), "20.0 ms (50 fps)");
    EXPECT_EQ(FPS::readout(1.0f / 60), "16.7 ms (60 fps)");
    EXPECT_EQ(FPS::readout(2), "2000.0 ms (1 fps)"); // half a frame per second rounds up
    EXPECT_EQ(fps.fontSize(1080), 72);
    ScreenRect r = fps.labelRect(1920, 1080);
    // The label spans the full width and is as high as its font size.
    EXPECT_EQ((std::array{r.left, r.top, r.width, r.height}), (std::array{0, 0, 1920, 72}));

    Overlay overlay(1920, 1080);
    // Called directly on an overlay built here, so the label can be inspected without running
    // another frame.
    fps.onOverlay(overlay);
    // An ASSERT, because the lines below index the first label.
    ASSERT_EQ(overlay.labels().size(), 1u);
    EXPECT_EQ(overlay.labels()[0].text, "20.0 ms (50 fps)");
    EXPECT_EQ(overlay.labels()[0].fontSize, 72);
    EXPECT_EQ(overlay.labels()[0].color, (Color{1, 1, 1, 1}));
}

} // namespace
} // namespace nh
