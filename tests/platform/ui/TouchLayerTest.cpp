/*
 * Checks how screen layouts become pixel rectangles and how TouchLayer turns pointer input into
 * button codes and slider values. The fixture loads a few controls into a headless scene, and the
 * tests pass hand-made frames through apply, which edits the FrameInput in place. The layer keeps
 * its drag from one call to the next, so the order of frames within a test matters.
 */
#include "platform/ui/TouchLayer.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

TEST(TouchLayer, LayoutScalesWithTheScreenHeightFromItsAnchor) {
    // The anchor falls at (640, 360) and the rectangle is centred there, giving 640 - 50 = 590 and
    // 360 - 25 = 335. At a height of 1440 the scale is 1440 / 720 = 2, which doubles the size.
    ScreenLayout centred{{0.5f, 0.5f}, {0, 0}, {100, 50}};
    EXPECT_EQ(layoutRect(centred, 1280, 720).left, 590);
    EXPECT_EQ(layoutRect(centred, 1280, 720).top, 335);
    ScreenRect big = layoutRect(centred, 2560, 1440);
    EXPECT_EQ(big.width, 200);
    EXPECT_EQ(big.height, 100);
    // Anchor and offset count y upwards, while the rectangle's top counts down from the top edge.
    // The centre is therefore 60 from the left and 30 below the top, less half of 100 by 40.
    ScreenLayout topLeft{{0, 1}, {60, -30}, {100, 40}};
    ScreenRect r = layoutRect(topLeft, 1280, 720);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 10);
}

class Touch : public testing::Test {
protected:
    void SetUp() override {
        // Under and Over share a centre, so a press there must pick one of them. Pointer positions
        // count y from the bottom: Hidden is centred at (128, 72), and the slider's track runs
        // from x 540 to 740 at y 648.
        auto errors = driver.load(R"({"nodes": [
          {"name": "Under", "components": [{"type": "Button", "fields": {"keyCode": 107, "anchor": [0.5, 0.5], "size": [200, 100]}}]},
          {"name": "Over", "components": [{"type": "Button", "fields": {"keyCode": 114, "anchor": [0.5, 0.5], "size": [100, 50]}}]},
          {"name": "Hidden", "active": false, "components": [{"type": "Button", "fields": {"keyCode": 97, "anchor": [0.1, 0.1]}}]},
          {"name": "Volume", "components": [{"type": "Slider", "fields": {"anchor": [0.5, 0.9], "size": [200, 20], "value": 1}}]}]})");
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    FrameInput press(Vec2 at) {
        FrameInput input;
        input.pointer.position = at;
        // Down marks the frame the press begins and held that it continues, so this is a press not
        // yet released.
        input.pointer.down[0] = input.pointer.held[0] = true;
        layer.apply(driver.scene(), input, 1280, 720);
        return input;
    }
    HeadlessDriver driver;
    TouchLayer layer;
};

TEST_F(Touch, AClickOnAButtonEmitsItsCodeForTheAnySourceQueryOnlyAndNeverSteers) {
    FrameInput input = press({640, 360});
    EXPECT_TRUE(input.keys.pressed(114)); // the topmost of the two overlapping buttons
    EXPECT_FALSE(input.keys.pressed(107));
    EXPECT_FALSE(input.keys.physicalPressed(114));
    // The button consumes the press, so the scene sees neither the click nor the hold.
    EXPECT_FALSE(input.pointer.buttonDown(0));
    EXPECT_FALSE(input.pointer.buttonHeld(0));
}

TEST_F(Touch, InactiveButtonsAndEmptySpaceEmitNothing) {
    FrameInput hidden = press({128, 72});
    EXPECT_TRUE(hidden.keys.empty());
    EXPECT_TRUE(hidden.pointer.buttonDown(0)); // the press goes to the scene's camera
}

TEST_F(Touch, DraggingASliderSetsItsValueAlongTheTrack) {
    press({540, 648}); // the left end of the track
    auto* slider = driver.scene().findNode("/Volume")->getComponent<Slider>();
    EXPECT_NEAR(slider->value, 0, 1e-6);
    FrameInput drag;
    drag.pointer.position = {690, 648};
    // Held without down continues the drag begun by the press above. The value is (690 - 540) /
    // 200 = 0.75.
    drag.pointer.held[0] = true;
    layer.apply(driver.scene(), drag, 1280, 720);
    EXPECT_NEAR(slider->value, 0.75f, 1e-6);
}

TEST_F(Touch, AClickReleasedWithinOneFrameSetsTheSliderAndEndsTheDrag) {
    auto* slider = driver.scene().findNode("/Volume")->getComponent<Slider>();
    FrameInput click;
    click.pointer.position = {640, 648}; // the middle of the track
    // Down without held is a press already released by the end of the frame.
    click.pointer.down[0] = true;
    layer.apply(driver.scene(), click, 1280, 720);
    EXPECT_NEAR(slider->value, 0.5f, 1e-6);
    FrameInput held; // a later hold elsewhere starts no drag of its own
    held.pointer.position = {540, 648};
    held.pointer.held[0] = true;
    layer.apply(driver.scene(), held, 1280, 720);
    // A drag still alive would have followed the pointer to the left end and set 0.
    EXPECT_NEAR(slider->value, 0.5f, 1e-6);
}

} // namespace
} // namespace nh
