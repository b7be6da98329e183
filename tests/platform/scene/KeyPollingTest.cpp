/*
 * Presses keys through the headless driver and counts the frames in which a script component sees
 * them. A press is queued before step(), and the component polls it in its frame hook during that
 * step, through one query that takes any source and one that takes physical keys. Each test
 * compares the component's two counters after the frames have run.
 */
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ScriptComponent.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

// Counts the frames in which each query reported key 107.
class KeyCounter final : public ScriptComponent {
public:
    int any = 0, physical = 0;
    void visitFields(FieldVisitor& v) override {
        v("any", any);
        v("physical", physical);
    }
    void onFrame() override {
        // Every poll in a frame gets the same answer.
        bool first = keyInput(107);
        for (int i = 0; i < 36; ++i) {
            EXPECT_EQ(keyInput(107), first);
        }
        // A bool adds 0 or 1, so the counters hold the number of frames with a press, however
        // often the key was polled in each.
        any += first;
        physical += physicalKey(107);
    }
};
NH_REGISTER_COMPONENT(KeyCounter);

class KeyPolling : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            driver.load(R"({"nodes": [{"name": "K", "components": [{"type": "KeyCounter"}]}]})")
                .empty());
        // Points into the loaded scene, so it holds good only while that scene and its node exist.
        counter = driver.scene().findNode("/K")->getComponent<KeyCounter>();
    }
    HeadlessDriver driver;
    KeyCounter* counter = nullptr;
};

TEST_F(KeyPolling, APressIsSeenInItsFrameOnly) {
    driver.pressPhysical(107);
    driver.step();
    // Three more frames, in which a press that outlived its own would raise the counts above 1.
    driver.run(3);
    EXPECT_EQ(counter->any, 1);
    EXPECT_EQ(counter->physical, 1);
}

TEST_F(KeyPolling, OnScreenButtonsReachOnlyTheAnySourceQuery) {
    driver.pressButton(107);
    driver.step();
    EXPECT_EQ(counter->any, 1);
    EXPECT_EQ(counter->physical, 0);
}

TEST_F(KeyPolling, ADisabledOrInactiveComponentMissesPressesForGood) {
    // The press belongs to the one frame that runs while the component is off. The two frames
    // after it is switched on again would show a press that had been kept for later; the second
    // half repeats this with the node inactive.
    counter->setEnabled(false);
    driver.pressPhysical(107);
    driver.step();
    counter->setEnabled(true);
    driver.run(2);
    driver.scene().findNode("/K")->setActive(false);
    driver.pressPhysical(107);
    driver.step();
    driver.scene().findNode("/K")->setActive(true);
    driver.run(2);
    EXPECT_EQ(counter->any, 0);
}

} // namespace
} // namespace nh
