/*
 * Runs headless scenes built from JSON to check a Clock that turns three hand nodes and two
 * toggles that flip a clock node on key presses. Each case makes its own driver, loads a scene,
 * queues any keys, steps, and then reads angles or active flags. The start time enters through the
 * driver options, so it has to be set before the driver is constructed.
 */
#include "input/Key.h"
#include "support/keys/KeysScene.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

using namespace test::keys;

// A clock model: "/Dial" holds the Clock and the three hand nodes.
json clockScene(bool continuous, json overrides = json::object()) {
    json fields = {{"hoursTransform", "/Dial/Hours"},
                   {"minutesTransform", "/Dial/Minutes"},
                   {"secondsTransform", "/Dial/Seconds"},
                   {"continuous", continuous}};
    // Applied last so that a test can replace a default. A null in the overrides stays in the
    // fields as a null value, which is how a hand gets unbound.
    fields.update(overrides);
    return {{"nodes", json::array({node("Dial", {json{{"type", "Clock"}, {"fields", fields}}}, true,
                                        {node("Hours"), node("Minutes"), node("Seconds")})})}};
}

HeadlessDriver::Options at(const char* time) {
    HeadlessDriver::Options options;
    options.clock = LocalDateTime::parse(time);
    // A time that does not parse is reported with its text, but the test carries on with no clock
    // set.
    EXPECT_TRUE(options.clock.has_value()) << time;
    return options;
}

// The hand turns about y alone, so x and z are checked for exact zero on every read. The node has
// to exist, because the lookup is dereferenced directly.
float handAngle(HeadlessDriver& driver, const char* hand) {
    Vec3 euler = driver.scene().findNode(std::string("/Dial/") + hand)->localEuler();
    EXPECT_EQ(euler.x, 0.0f);
    EXPECT_EQ(euler.z, 0.0f);
    return euler.y;
}

TEST(Clock, HandAnglesInBothModes) {
    struct Case {
        const char* time;
        bool continuous;
        float hours, minutes, seconds;
    };
    // Continuous hands use the whole time since midnight: 13:30:15 is 48615 s, so seconds are
    // 48615 × 6 = 291690, minutes 810.25 × 6 = 4861.5 and hours 13.504… × 30 = 405.125. Discrete
    // hands use the whole fields: 13 × 30 = 390, 30 × 6 = 180 and 15 × 6 = 90.
    const Case cases[] = {
        {"2024-03-01T00:00:00", true, 0, 0, 0},
        {"2024-03-01T00:00:00", false, 0, 0, 0},
        {"2024-03-01T13:00:00", true, 390, 4680, 280800},
        {"2024-03-01T13:00:00", false, 390, 0, 0},
        {"2024-03-01T13:30:15", true, 405.125f, 4861.5f, 291690},
        {"2024-03-01T13:30:15", false, 390, 180, 90},
        {"2024-03-01T13:59:59", true, 419.991666f, 5039.9f, 302394},
        {"2024-03-01T13:59:59", false, 390, 354, 354},
        // Continuous hands carry the fraction of a second; discrete ones do not.
        {"2024-03-01T13:30:15.5", true, 405.129166f, 4861.55f, 291693},
        {"2024-03-01T13:30:15.5", false, 390, 180, 90},
        // Late in the day the angles grow past a full day's turns, never reduced.
        {"2024-03-01T23:59:59", true, 719.991666f, 8639.9f, 518394},
        {"2024-03-01T23:59:59", false, 690, 354, 354},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.time) + (c.continuous ? " continuous" : " discrete"));
        HeadlessDriver driver(at(c.time));
        load(driver, clockScene(c.continuous));
        driver.step(); // frame 0 runs at game time 0: the clock reads the start time
        EXPECT_FLOAT_EQ(handAngle(driver, "Hours"), c.hours);
        EXPECT_FLOAT_EQ(handAngle(driver, "Minutes"), c.minutes);
        EXPECT_FLOAT_EQ(handAngle(driver, "Seconds"), c.seconds);
    }
}

TEST(Clock, AnUnboundHandStopsTheTurnAtThatHand) {
    HeadlessDriver driver(at("2024-03-01T13:30:15"));
    load(driver, clockScene(true, {{"minutesTransform", nullptr}}));
    driver.step();
    EXPECT_FLOAT_EQ(handAngle(driver, "Hours"), 405.125f);
    // The hours were written before the null minutes hand ended the turn, so the seconds hand
    // still has its stored angle rather than 291690.
    EXPECT_FLOAT_EQ(handAngle(driver, "Seconds"), 0);
}

TEST(Clock, HiddenClockKeepsItsHandsAndCatchesUpWhenShown) {
    HeadlessDriver::Options options = at("2024-03-01T13:30:15");
    // One frame is one game second, so the ten hidden frames below add exactly ten seconds.
    options.dt = 1;
    HeadlessDriver driver(options);
    load(driver, clockScene(false));
    driver.step();
    driver.scene().findNode("/Dial")->setActive(false);
    driver.run(10);
    driver.scene().findNode("/Dial")->setActive(true);
    // Still 15 × 6, the angle from frame 0: showing the node does not move the hands until a frame
    // runs.
    EXPECT_FLOAT_EQ(handAngle(driver, "Seconds"), 90);
    driver.step(); // frame 11: 13:30:26
    EXPECT_FLOAT_EQ(handAngle(driver, "Seconds"), 156);
}

// Both toggles bound to "/Parent/Clock"; the parent's and the clock's flags as given.
json toggleScene(bool parentActive) {
    // The toggles sit on a node outside "/Parent", so they keep running while the parent or the
    // clock is inactive.
    json bind = {{"Clock", "/Parent/Clock"}};
    return {
        {"nodes",
         json::array({node("Parent", {}, parentActive, {node("Clock", {}, true)}),
                      node("Toggles", {json{{"type", "ClockController"}, {"fields", bind}},
                                       json{{"type", "ClockControllerTV"}, {"fields", bind}}})})}};
}

TEST(ClockController, F11AndUpArrowToggleTheClockNode) {
    struct Case {
        bool parentActive;
        std::vector<KeyCode> keys; // in one frame
        bool clockSelf;
    };
    // The clock's own flag starts on. A toggle looks at whether the clock is active in the
    // hierarchy, which is why an inactive parent makes it set the flag on instead of off.
    const Case cases[] = {
        {true, {Key::F11}, false},
        {true, {Key::UpArrow}, false},
        {true, {Key::F11, Key::UpArrow}, true}, // the second toggle undoes the first
        {false, {Key::F11}, true}, // not active in the hierarchy: its own flag is set on
        {true, {Key::DownArrow, Key::F12}, true},
    };
    for (const auto& c : cases) {
        HeadlessDriver driver;
        load(driver, toggleScene(c.parentActive));
        // All keys are queued before the single step, so they land in the same frame.
        for (KeyCode key : c.keys) {
            driver.pressButton(key);
        }
        driver.step();
        EXPECT_EQ(activeSelf(driver, "/Parent/Clock"), c.clockSelf)
            << "parent " << c.parentActive << ", " << c.keys.size() << " keys";
    }
}

} // namespace
} // namespace nh
