/*
 * Checks what the Credits component does on F12 by comparing the ordered log of node switches with
 * an expected list. Recorder components on the nodes write that log, and takeSwitches() reads and
 * empties it, so each check covers only what happened since the last call.
 */
#include "input/Key.h"
#include "support/keys/KeysScene.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

using namespace test::keys;

// Each name serves both as the component's field and as the node under /UI. The order matches the
// switch order expected below.
const std::vector<std::string> menuFields{"Simulations", "Weather",  "Nature", "Other",
                                          "Settings",    "Previous", "Menu",   "Background",
                                          "Clock",       "Timer1",   "Timer2"};

// Credits bound to "/UI/<Field>" nodes that log their switches; the menu node starts hidden,
// everything else shown, the credits node hidden.
json creditsScene(json overrides = json::object()) {
    json fields = {{"CreditObject", "/UI/CreditObject"}};
    json ui = json::array(
        {node("CreditObject", {{{"type", "HookRecorder"}, {"fields", {{"tag", "CreditObject"}}}}},
              false)});
    for (const auto& f : menuFields) {
        fields[f] = "/UI/" + f;
        // Starting each panel in the state opposite to the one F12 gives it makes every write
        // appear in the log.
        ui.push_back(node(f, {recorder(f)}, f != "Menu"));
    }
    // Overrides go in last so that a test can replace a binding, for instance with null to unbind
    // it.
    fields.update(overrides);
    return rosterScene(
        {node("UI", {}, true, ui), node("Screen", {rosterComponent("Credits", fields)})});
}

TEST(Credits, F12ClearsTheStageOnEveryPressAndTogglesTheCredits) {
    HeadlessDriver driver;
    load(driver, creditsScene());
    driver.step();
    // Drops whatever loading and the first frame logged.
    takeSwitches();

    driver.pressButton(Key::F12);
    driver.step();
    EXPECT_EQ(
        takeSwitches(),
        (std::vector<std::string>{
            "Drizzle:deactivate", "Meditate:deactivate", "ScrollArea:deactivate",
            "CreditObject:activate", "Transition:activate", "Simulations:deactivate",
            "Weather:deactivate", "Nature:deactivate", "Other:deactivate", "Settings:deactivate",
            "Previous:deactivate", "Menu:activate", "Background:deactivate", "Clock:deactivate",
            "Timer1:deactivate", "Timer2:deactivate"}));
    EXPECT_TRUE(activeSlots(driver).empty());

    driver.pressButton(Key::F12);
    driver.step();
    // The clearing writes run again but find everything already off; the menu stays on.
    EXPECT_EQ(takeSwitches(),
              (std::vector<std::string>{"CreditObject:deactivate", "Transition:activate"}));
    EXPECT_TRUE(activeSelf(driver, "/UI/Menu"));
    EXPECT_EQ(cloneCount(driver), 2);
}

// With Settings unbound, the panels before it, up to Other, are already off, while Previous and
// Menu after it keep their state. The credits node and the clone come before the panels in the
// sequence, so both are there.
TEST(Credits, AnUnboundPanelStopsTheSequenceBeforeTheMenuIsShown) {
    HeadlessDriver driver;
    load(driver, creditsScene({{"Settings", nullptr}}));
    driver.pressButton(Key::F12);
    driver.step();
    EXPECT_TRUE(activeSelf(driver, "/UI/CreditObject"));
    EXPECT_FALSE(activeSelf(driver, "/UI/Other"));
    EXPECT_FALSE(activeSelf(driver, "/UI/Menu"));
    EXPECT_TRUE(activeSelf(driver, "/UI/Previous"));
    EXPECT_EQ(cloneCount(driver), 1);
}

} // namespace
} // namespace nh
