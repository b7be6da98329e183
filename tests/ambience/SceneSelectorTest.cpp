/*
 * Checks the components that switch between scenes by key. Each test loads a roster scene into a
 * headless driver, presses keys, steps a frame and then compares the ordered switch log, the
 * active slots and the clone count. The log is emptied after the first frame where its exact
 * content matters. Scene selectors leave one slot playing, while the special selectors turn all
 * slots off and show a node of their own.
 */
#include "input/Key.h"
#include "support/keys/KeysScene.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

using namespace test::keys;

// One row of the table: the registered component name, the key that triggers it and the slot it
// must leave active. Slot names are not always the selector's name without its prefix:
// EnableRainstorm drives RainStorm.
struct SelectorCase {
    const char* selector;
    KeyCode key;
    const char* slot;
};

// Every scene selector by the class name scene files use, with its key and its slot.
const SelectorCase selectors[] = {
    {"EnableDrizzle", Key::Keypad0, "Drizzle"},
    {"EnableModerateRain", Key::Keypad9, "ModerateRain"},
    {"EnableRainstorm", Key::Keypad8, "RainStorm"},
    {"EnableSnowFlurry", Key::Keypad7, "SnowFlurry"},
    {"EnableModerateSnow", Key::Keypad6, "ModerateSnow"},
    {"EnableBlizzard", Key::Keypad5, "Blizzard"},
    {"EnableGentleBreeze", Key::Keypad4, "GentleBreeze"},
    {"EnableModerateWind", Key::Keypad3, "ModerateWind"},
    {"EnableStrongGale", Key::Keypad2, "StrongGale"},
    {"EnableHail", Key::Keypad1, "Hail"},
    {"EnableModerateHail", Key::P, "ModerateHail"},
    {"EnableHailStorm", Key::O, "HailStorm"},
    {"EnableWaterfall", Key::R, "Waterfall"},
    {"EnableRapidStream", Key::L, "RapidStream"},
    {"EnableSeaWaves", Key::K, "SeaWaves"},
    {"EnableBirdChirping", Key::U, "BirdChirping"},
    {"EnableCroakingFrog", Key::T, "CroakingFrog"},
    {"EnableWhaleCall", Key::W, "WhaleCall"},
    {"EnableAutumnLeaves", Key::I, "AutumnLeaves"},
    {"EnableSunShaft", Key::J, "SunShaft"},
    {"EnableNightCrickets", Key::Q, "NightCrickets"},
    {"EnableCampFire", Key::Y, "CampFire"},
    {"EnableJungle", Key::E, "Jungle"},
    {"EnableTrainJourney", Key::F3, "TrainJourney"},
    {"EnableCarJourney", Key::D, "CarJourney"},
    {"EnablePlaneJourney", Key::F5, "PlaneJourney"},
    {"EnableWhiteNoise", Key::F, "WhiteNoise"},
    {"EnablePinkNoise", Key::F2, "PinkNoise"},
    {"EnableBrownNoise", Key::H, "BrownNoise"},
    {"EnableDeskFan", Key::A, "DeskFan"},
    {"EnableCafe", Key::G, "Cafe"},
    {"EnableCity", Key::S, "City"},
    {"EnableHeartbeat", Key::F1, "Heartbeat"},
    {"EnableShower", Key::F4, "Shower"},
};

json selectorNode(const std::string& type) {
    return node("Selectors", {rosterComponent(type)});
}

// With every slot playing, a switch writes the 33 others off in roster order, never restarts
// the chosen one, then closes Meditate and ScrollArea and clones the transition once, last.
TEST(SceneSelector, EverySelectorSwitchesItsSlotInRosterOrderWithOneClone) {
    // Each selector gets a fresh driver and scene, so no slot, log entry or clone carries over
    // from the row before.
    for (const auto& c : selectors) {
        SCOPED_TRACE(c.selector);
        HeadlessDriver driver;
        json scene = rosterScene({selectorNode(c.selector)});
        // The first node of a roster scene holds the slots as its children. Turning all of them on
        // makes every later deactivation a real change that reaches the log.
        for (auto& slot : scene["nodes"][0]["children"]) {
            slot["active"] = true;
        }
        load(driver, scene);
        driver.step();
        // Empties the log of start-up activations, which would otherwise come before the expected
        // entries.
        takeSwitches();

        driver.pressButton(c.key);
        driver.step();

        // The expected list follows slotNames() and leaves out the chosen slot. For EnableDrizzle
        // it therefore begins with ModerateRain:deactivate. As whole vectors are compared, a wrong
        // order, a missing entry or a restart of the chosen slot fails the test.
        std::vector<std::string> expected;
        for (const auto& slot : slotNames()) {
            if (slot != c.slot) {
                expected.push_back(slot + ":deactivate");
            }
        }
        expected.insert(expected.end(),
                        {"Meditate:deactivate", "ScrollArea:deactivate", "Transition:activate"});
        EXPECT_EQ(takeSwitches(), expected);
        EXPECT_EQ(activeSlots(driver), std::vector<std::string>{c.slot});
        EXPECT_EQ(cloneCount(driver), 1);
    }
}

// The first press logs no slot at all, since SeaWaves is already on and the others are already
// off; only the two panels close. By the second press the panels are closed too, so the transition
// is the only entry left. Two presses still make two clones.
TEST(SceneSelector, ChoosingTheActiveSceneKeepsItRunningAndStillClones) {
    HeadlessDriver driver;
    load(driver, rosterScene({selectorNode("EnableSeaWaves")}, "SeaWaves"));
    driver.step();
    takeSwitches();
    // This test uses physical presses where most others use on-screen button presses, so both
    // kinds of input are shown to reach a selector.
    driver.pressPhysical(Key::K);
    driver.step();
    EXPECT_EQ(takeSwitches(),
              (std::vector<std::string>{"Meditate:deactivate", "ScrollArea:deactivate",
                                        "Transition:activate"}));
    driver.pressPhysical(Key::K);
    driver.step();
    EXPECT_EQ(takeSwitches(), std::vector<std::string>{"Transition:activate"});
    EXPECT_EQ(activeSlots(driver), std::vector<std::string>{"SeaWaves"});
    EXPECT_EQ(cloneCount(driver), 2);
}

// The selector here listens for Keypad5. Keypad4 belongs to EnableGentleBreeze and M to no
// selector in the table, so the starting slot, Drizzle, must stay active and no clone may appear.
TEST(SceneSelector, OtherSelectorsKeysAndUnusedKeysDoNothing) {
    HeadlessDriver driver;
    load(driver, rosterScene({selectorNode("EnableBlizzard")}));
    driver.pressButton(Key::M);
    driver.pressButton(Key::Keypad4);
    driver.step();
    EXPECT_EQ(activeSlots(driver), std::vector<std::string>{"Drizzle"});
    EXPECT_EQ(cloneCount(driver), 0);
}

// Both selectors act in the same frame, and whichever runs second turns the other's slot off
// again. The test accepts either winner, so it does not depend on the order in which components
// run, but each selector must have made its own clone.
TEST(SceneSelector, TwoSceneKeysInOneFrameLeaveOneSceneAndTwoClones) {
    HeadlessDriver driver;
    load(driver, rosterScene({node("Selectors", {rosterComponent("EnableSeaWaves"),
                                                 rosterComponent("EnableWaterfall")})}));
    driver.pressButton(Key::K);
    driver.pressButton(Key::R);
    driver.step();
    auto active = activeSlots(driver);
    // Stops the test here if the list is empty, because active[0] is read next.
    ASSERT_EQ(active.size(), 1u);
    EXPECT_TRUE(active[0] == "SeaWaves" || active[0] == "Waterfall") << active[0];
    EXPECT_EQ(cloneCount(driver), 2);
}

TEST(SceneSelector, AnUnboundSlotStopsTheSwitchThereWithoutAClone) {
    HeadlessDriver driver;
    // ModerateSnow is fifth in roster order, so exactly the four slots before it are switched off.
    // The panels and the transition come after the slots and are never reached, which is why
    // Meditate stays open and no clone exists.
    json selector = rosterComponent("EnableSeaWaves", {{"ModerateSnow", nullptr}});
    json scene = rosterScene({node("Selectors", {selector})});
    for (auto& slot : scene["nodes"][0]["children"]) {
        slot["active"] = true;
    }
    load(driver, scene);
    driver.step();
    takeSwitches();
    driver.pressButton(Key::K);
    driver.step();
    EXPECT_EQ(takeSwitches(),
              (std::vector<std::string>{"Drizzle:deactivate", "ModerateRain:deactivate",
                                        "RainStorm:deactivate", "SnowFlurry:deactivate"}));
    EXPECT_EQ(cloneCount(driver), 0);
    EXPECT_TRUE(activeSelf(driver, "/Menu/Meditate"));

    driver.pressButton(Key::K); // nothing is retried or remembered: the next press stops alike
    driver.step();
    EXPECT_EQ(cloneCount(driver), 0);
}

// Only the selector's parent node is inactive; the key is the right one. Drizzle, the slot active
// from the start, must therefore keep playing.
TEST(SceneSelector, ASelectorUnderAnInactiveNodeDoesNotReact) {
    HeadlessDriver driver;
    load(driver, rosterScene({node("Selectors", {rosterComponent("EnableSeaWaves")}, false)}));
    driver.pressButton(Key::K);
    driver.step();
    EXPECT_EQ(activeSlots(driver), std::vector<std::string>{"Drizzle"});
}

// One special selector: its component name, its key and the field that binds the node it shows.
struct SpecialCase {
    const char* selector;
    KeyCode key;
    const char* shownField;
};

TEST(SpecialSelector, SwitchesEverySceneOffShowsItsNodeAndLeavesThePanels) {
    for (const SpecialCase c : {SpecialCase{"EnableMeditate", Key::B, "MeditateButton"},
                                SpecialCase{"EnableMixer", Key::N, "MixerButton"}}) {
        SCOPED_TRACE(c.selector);
        HeadlessDriver driver;
        // The shown node is bound under /Mode, outside the nodes that the roster scene supplies.
        json special = rosterComponent(c.selector, {{c.shownField, "/Mode/Shown"}});
        // A scene selector beside it takes the roster's Meditate and ScrollArea bindings.
        json scene = rosterScene({node("Selectors", {special, rosterComponent("EnableSeaWaves")}),
                                  node("Mode", {}, true, {node("Shown", {}, false)})});
        for (auto& slot : scene["nodes"][0]["children"]) {
            slot["active"] = true;
        }
        load(driver, scene);
        driver.step();
        takeSwitches();
        driver.pressButton(c.key);
        driver.step();

        // Unlike a scene selector, no slot is spared, so every name in the roster is expected to
        // go off. No panel entries follow, only the transition.
        std::vector<std::string> expected;
        for (const auto& slot : slotNames()) {
            expected.push_back(slot + ":deactivate");
        }
        expected.push_back("Transition:activate");
        EXPECT_EQ(takeSwitches(), expected);
        // The shown node carries no recorder, so its activation cannot appear in the log and is
        // checked by its flag instead.
        EXPECT_TRUE(activeSelf(driver, "/Mode/Shown"));
        EXPECT_TRUE(activeSelf(driver, "/Menu/Meditate"));
        EXPECT_TRUE(activeSelf(driver, "/Menu/ScrollArea"));
        EXPECT_EQ(cloneCount(driver), 1);
    }
}

// The slots go off before the shown node is reached and the clone would come after it. The test
// therefore finds no active slot and no clone.
TEST(SpecialSelector, AnUnboundShownNodeStopsBeforeTheClone) {
    HeadlessDriver driver;
    load(driver, rosterScene({node("Selectors", {rosterComponent("EnableMixer"),
                                                 rosterComponent("EnableSeaWaves")})}));
    driver.pressButton(Key::N);
    driver.step();
    EXPECT_TRUE(activeSlots(driver).empty());
    EXPECT_EQ(cloneCount(driver), 0);
}

} // namespace
} // namespace nh
