/*
 * Measures when routines and repeating timers run, by having a component note the game time at
 * each step. The tests start either one through invoke() and then advance the driver by whole
 * frames, with time moving on by a fixed dt chosen in load(). The recorded times are multiples of
 * dt, which shows that a wait ends on a frame and not between two.
 */
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ScriptComponent.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

// Records the game time of each step of a routine that waits `wait` seconds between steps.
class StepTimes final : public ScriptComponent {
public:
    float wait = 1;
    std::vector<float> steps;
    int timerCalls = 0;
    std::vector<float> timerTimes;

    void visitFields(FieldVisitor& v) override { v("wait", wait); }
    bool invoke(std::string_view method, std::span<const std::string>) override {
        if (method == "Begin") {
            startRoutine(Steps());
            return true;
        }
        if (method == "Repeat") {
            // The first call is due 3 seconds after this, later ones 5 seconds apart.
            startRepeating([this] { timerTimes.push_back(time()); }, 3, 5);
            return true;
        }
        return false;
    }
    Routine Steps() {
        // The loop has no end of its own: it is suspended at each wait and goes on for as long as
        // the node stays in the active hierarchy.
        for (;;) {
            steps.push_back(time());
            co_await seconds(wait);
        }
    }
};
NH_REGISTER_COMPONENT(StepTimes);

class Routines : public testing::Test {
protected:
    // The driver is made here and not with the fixture, as dt is fixed when it is built. The
    // default of 0.5 is exact in binary, so the recorded times can be compared for equality.
    StepTimes& load(float wait, double dt = 0.5) {
        driver = std::make_unique<HeadlessDriver>(HeadlessDriver::Options{dt, 0, {}});
        auto errors = driver->load(R"({"nodes": [{"name": "R", "components": [{"type": "StepTimes",
            "fields": {"wait": )" + std::to_string(wait) +
                                   "}}]}]}");
        EXPECT_TRUE(errors.empty());
        return *driver->scene().findNode("/R")->getComponent<StepTimes>();
    }
    std::unique_ptr<HeadlessDriver> driver;
};

TEST_F(Routines, FirstStepRunsInsideTheStartingCallThenOnTheFirstFrameAtOrAfterTheWait) {
    StepTimes& s = load(1.2f);
    driver->step(); // frame 0 at t = 0
    s.invoke("Begin", {});
    EXPECT_EQ(s.steps, (std::vector<float>{0}));
    driver->run(6); // frames at 0.5 ... 3.0
    // Each wait starts when its step ran: 0 → 1.5 (first frame ≥ 1.2) → 3.0 (≥ 2.7).
    EXPECT_EQ(s.steps, (std::vector<float>{0, 1.5f, 3.0f}));
}

TEST_F(Routines, AZeroWaitResumesInTheNextFrame) {
    StepTimes& s = load(0);
    driver->step();
    s.invoke("Begin", {});
    driver->run(2);
    EXPECT_EQ(s.steps, (std::vector<float>{0, 0.5f, 1.0f}));
}

TEST_F(Routines, LeavingTheHierarchyEndsRoutinesForGood) {
    StepTimes& s = load(1);
    driver->step();
    s.invoke("Begin", {});
    SceneNode& n = *driver->scene().findNode("/R");
    // No frame runs between the two writes, so leaving the hierarchy is what ends the routine, not
    // a frame spent outside it. The ten frames that follow cover 5 seconds, enough for five more
    // steps had it gone on.
    n.setActive(false);
    n.setActive(true);
    driver->run(10);
    EXPECT_EQ(s.steps, (std::vector<float>{0}));
}

TEST_F(Routines, DisablingTheComponentDoesNotEndItsRoutines) {
    StepTimes& s = load(1);
    driver->step();
    s.invoke("Begin", {});
    s.setEnabled(false);
    driver->run(2);
    // Two frames of 0.5 bring the time to 1.0, and the step due then runs although the component
    // is disabled.
    EXPECT_EQ(s.steps, (std::vector<float>{0, 1.0f}));
}

TEST_F(Routines, RepeatingTimerFiresAfterTheFirstDelayThenEveryIntervalWithoutDrift) {
    StepTimes& s = load(1, 0.3);
    driver->step();
    s.invoke("Repeat", {});
    driver->runUntil(14);
    // Due at 3, 8, 13; frames fall on multiples of 0.3, so each call is a little late, but
    // the lateness never accumulates.
    ASSERT_EQ(s.timerTimes.size(), 3u);
    // 0.3 has no exact binary form, hence the tolerance. The due time 8 falls between the frames
    // at 7.8 and 8.1, and 13 between those at 12.9 and 13.2.
    EXPECT_NEAR(s.timerTimes[0], 3.0, 1e-5);
    EXPECT_NEAR(s.timerTimes[1], 8.1, 1e-5);
    EXPECT_NEAR(s.timerTimes[2], 13.2, 1e-5);
}

TEST_F(Routines, DelayedDestructionHappensAtTheEndOfTheDueFrame) {
    load(1, 0.25);
    SceneNode& n = *driver->scene().findNode("/R");
    // The delay counts from now, before the first frame, so the node is due at t = 1.0 and
    // outlives the four frames up to 0.75.
    driver->scene().destroy(n, 1.0f);
    driver->run(4); // t = 0 .. 0.75
    EXPECT_NE(driver->scene().findNode("/R"), nullptr);
    driver->step(); // t = 1.0
    EXPECT_EQ(driver->scene().findNode("/R"), nullptr);
}

} // namespace
} // namespace nh
