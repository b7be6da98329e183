/*
 * Checks when the breathing guides switch their phase nodes on and off, to the exact frame. Two
 * tests drive a scene inside the test process and ask which phase node is active; the third runs
 * the simulate command with a script of dump requests and reads the same facts from its JSON
 * lines. Time only moves forward within a loaded scene, so the checks follow it in order.
 */
#include "platform/backend/headless/HeadlessDriver.h"
#include "support/RunProgram.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace nh {
namespace {

// The name of the one phase node that is active, or "" when none or several are.
std::string shownPhase(Scene& scene, std::initializer_list<const char*> phases) {
    std::string shown;
    int count = 0;
    for (const char* path : phases) {
        // The result of findNode is used unchecked, so the paths passed in must exist in the
        // loaded scene.
        if (scene.findNode(path)->activeSelf()) {
            shown = scene.findNode(path)->name();
            ++count;
        }
    }
    // With both In and Out active, shown would hold the later name; the count turns that into "",
    // so the caller's comparison fails.
    return count == 1 ? shown : "";
}

struct Switch {
    int frame; // at 60 frames per second
    const char* shown;
};

TEST(Breathing, TwoPhaseGuideSwitchesAtItsNominalTimes) {
    HeadlessDriver driver;
    auto errors =
        driver.load(R"({"nodes": [{"name": "G", "components": [{"type": "BreatheSpriteLoop",
        "fields": {"BreathIn": "/G/In", "BreathOut": "/G/Out"}}],
        "children": [{"name": "In", "active": false}, {"name": "Out"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    // A phase lasts 270 frames, 4.5 seconds. Pairs such as 269 and 270 pin the switch to one
    // frame. The frames must ascend, because one driver runs on through the table.
    const Switch timetable[] = {{0, "In"},   {269, "In"}, {270, "Out"}, {539, "Out"},
                                {540, "In"}, {809, "In"}, {810, "Out"}};
    for (const auto& [frame, shown] : timetable) {
        driver.runUntil(frame / 60.0);
        EXPECT_EQ(shownPhase(driver.scene(), {"/G/In", "/G/Out"}), shown) << frame;
    }
}

TEST(Breathing, ThreePhaseGuideSwitchesAtItsNominalTimesInTheSimulator) {
    // The pairs straddle the switches at 3.5, 5.6 and 9.1 seconds (frames 210, 336 and 546). Frame
    // 756 is 546 + 210, so it shows that the second round keeps the timing of the first.
    auto script = test::writeTempFile("in.txt", "0 dump\n209 dump\n210 dump\n335 dump\n336 dump\n"
                                                "545 dump\n546 dump\n756 dump\n");
    // Frames count from 0, so it takes 757 of them to reach the dump at 756.
    auto r = test::runProgram({"simulate", NH_FIXTURES_DIR "/effects/breathing-guide.json",
                               "--frames", "757", "--input", script});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const char* expected[] = {"In", "In", "Hold", "Hold", "Out", "Out", "In", "Hold"};
    auto lines = r.outLines();
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto dump = nlohmann::json::parse(lines[i]);
        std::vector<std::string> active;
        for (const auto& node : dump["nodes"]) {
            if (node["path"] != "/Guide" && node["self"] == true) {
                // Drops the seven characters of "/Guide/", so "/Guide/In" becomes "In".
                active.push_back(node["path"].get<std::string>().substr(7));
            }
        }
        EXPECT_EQ(active, std::vector<std::string>{expected[i]})
            << "dump at frame " << dump["frame"];
    }
}

TEST(Breathing, DeactivationEndsTheGuideForGoodAndAnUnboundPhaseStopsTheStep) {
    HeadlessDriver driver;
    auto errors =
        driver.load(R"({"nodes": [{"name": "G", "components": [{"type": "BreatheSpriteLoop1",
        "fields": {"BreathIn": "/G/In", "BreathHold": "/G/Hold", "BreathOut": "/G/Out"}}],
        "children": [{"name": "In"}, {"name": "Hold"}, {"name": "Out"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    driver.runUntil(4.0); // hold
    SceneNode& guide = *driver.scene().findNode("/G");
    guide.setActive(false);
    guide.setActive(true);
    // Sixteen more seconds would carry a running guide through further phases; Hold must still be
    // the one shown.
    driver.runUntil(20.0);
    EXPECT_EQ(shownPhase(driver.scene(), {"/G/In", "/G/Hold", "/G/Out"}), "Hold");

    // BreathHold is left unbound. In starts inactive and Out active, so In turning on proves the
    // step began, and Out staying on proves it stopped before switching Out off.
    errors = driver.load(R"({"nodes": [{"name": "G", "components": [{"type": "BreatheSpriteLoop1",
        "fields": {"BreathIn": "/G/In", "BreathOut": "/G/Out"}}],
        "children": [{"name": "In", "active": false}, {"name": "Out"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    driver.run(600);
    EXPECT_TRUE(driver.scene().findNode("/G/In")->activeSelf());  // written before the gap
    EXPECT_TRUE(driver.scene().findNode("/G/Out")->activeSelf()); // never reached
}

} // namespace
} // namespace nh
