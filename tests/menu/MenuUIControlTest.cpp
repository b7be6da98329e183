/*
 * Loads small JSON scenes into a headless driver, presses keys and checks which nodes end up
 * active. menuScene builds the scene from the name lists below, and the helpers after it read the
 * results back by the same names. A press is queued before driver.step(), and the flags are read
 * after that one frame. State lives in the driver: a test that needs a fresh start makes a new
 * one, while a test of consecutive presses keeps the same one.
 */
#include "input/Key.h"
#include "platform/music/MusicPlayer.h"
#include "support/keys/KeysScene.h"

#include <gtest/gtest.h>

#include <map>

namespace nh {
namespace {

using namespace test::keys;

// Each name serves twice: as a field of MenuUIControl and as the node under "/UI" that the field
// is bound to.
const std::vector<std::string> menuNodes{
    "Home",           "Previous",    "Simulations",   "Background", "WeatherOptions",
    "NatureOptions",  "Other",       "Settings",      "Meditate",   "Mixer",
    "MeditateButton", "MixerButton", "SleepActivate", "Credits"};
// A subset of menuNodes, since openPanels looks these names up under "/UI". Passed to menuScene as
// the hidden list, it gives a start with no panel open.
const std::vector<std::string> panels{"WeatherOptions", "NatureOptions", "Other",
                                      "Settings",       "Meditate",      "Mixer"};

// MenuUIControl bound to "/UI/<Field>" nodes, all shown unless listed as hidden, and to a
// disabled music player; optionally a SimulationsControl bound to the same list node.
json menuScene(const std::vector<std::string>& hidden, json overrides = json::object(),
               bool withPages = false) {
    json fields = {{"MusicPlayerScript", "/Player"}};
    std::vector<json> ui;
    for (const auto& name : menuNodes) {
        fields[name] = "/UI/" + name;
        bool shown = std::find(hidden.begin(), hidden.end(), name) == hidden.end();
        ui.push_back(node(name, {}, shown));
    }
    // Comes after the default bindings so that an override wins. A null override unbinds the
    // field, but its node is still in the scene.
    fields.update(overrides);
    std::vector<json> controls{json{{"type", "MenuUIControl"}, {"fields", fields}}};
    if (withPages) {
        controls.push_back(
            {{"type", "SimulationsControl"}, {"fields", {{"Simulations", "/UI/Simulations"}}}});
    }
    // "UI" stays first in the array: a test below reaches it as nodes[0] to hide the parent.
    return {{"nodes",
             json::array({node("UI", {}, true, ui), node("Controls", controls),
                          node("Player", {json{{"type", "MusicPlayer"}, {"enabled", false}}})})}};
}

// Reads each node's own flag, so a node counts as shown even when its parent is inactive.
std::map<std::string, bool> shownNodes(HeadlessDriver& driver) {
    std::map<std::string, bool> shown;
    for (const auto& name : menuNodes) {
        shown[name] = activeSelf(driver, "/UI/" + name);
    }
    return shown;
}

// Results follow the order of `panels`, and comparing them with a one-name list also proves that
// the other five are closed.
std::vector<std::string> openPanels(HeadlessDriver& driver) {
    std::vector<std::string> open;
    for (const auto& p : panels) {
        if (activeSelf(driver, "/UI/" + p)) {
            open.push_back(p);
        }
    }
    return open;
}

bool playerEnabled(HeadlessDriver& driver) {
    return driver.scene().findNode("/Player")->getComponent<MusicPlayer>()->enabled();
}

struct PanelKey {
    KeyCode key;
    const char* panel;
};
const PanelKey panelKeys[] = {{Key::Z, "WeatherOptions"}, {Key::X, "Settings"},
                              {Key::C, "NatureOptions"},  {Key::V, "Other"},
                              {Key::B, "Meditate"},       {Key::N, "Mixer"}};

TEST(MenuUIControl, EachPanelKeyOpensItsPanelClosesTheOthersAndClosesItAgain) {
    for (const auto& k : panelKeys) {
        SCOPED_TRACE(k.panel);
        // A new driver per key, so no panel or player state carries over from the key before.
        HeadlessDriver driver;
        // Every panel open, its own closed; nothing outside the panels may change.
        load(driver, menuScene({k.panel}));
        auto before = shownNodes(driver);
        driver.pressButton(k.key);
        driver.step();
        EXPECT_EQ(openPanels(driver), std::vector<std::string>{k.panel});
        auto after = shownNodes(driver);
        for (const auto& name : menuNodes) {
            if (std::find(panels.begin(), panels.end(), name) == panels.end()) {
                EXPECT_EQ(after[name], before[name]) << name;
            }
        }
        driver.pressButton(k.key);
        driver.step();
        EXPECT_TRUE(openPanels(driver).empty());
    }
}

// Both panels end closed only because the toggles run before the closing writes: Z and X each open
// their own, then each closes the other's. Were Z handled completely before X, Settings would stay
// open.
TEST(MenuUIControl, TwoPanelKeysInOneFrameCloseEachOther) {
    HeadlessDriver driver;
    load(driver, menuScene(panels));
    driver.pressButton(Key::Z);
    driver.pressButton(Key::X);
    driver.step();
    EXPECT_TRUE(openPanels(driver).empty());
}

TEST(MenuUIControl, BTogglesTheMusicPlayerOnEveryPressWhateverThePanelDoes) {
    HeadlessDriver driver;
    load(driver, menuScene(panels));
    // The state expected after the key's frame. The steps share one driver, so each starts from
    // the result of the one before; the player starts disabled and follows the count of B presses:
    // on, off, on.
    struct Step {
        KeyCode key;
        bool meditateOpen;
        bool playerOn;
    };
    // B opens and plays; V closes the panel but the music goes on; B opens it again and stops
    // the music; B closes it and plays again.
    for (const Step s : {Step{Key::B, true, true}, Step{Key::V, false, true},
                         Step{Key::B, true, false}, Step{Key::B, false, true}}) {
        driver.pressButton(s.key);
        driver.step();
        EXPECT_EQ(activeSelf(driver, "/UI/Meditate"), s.meditateOpen);
        EXPECT_EQ(playerEnabled(driver), s.playerOn);
    }
}

TEST(MenuUIControl, HomeTogglesTheHomeMenuAndClosesAllButTheModePanels) {
    HeadlessDriver driver;
    // SleepActivate must start hidden, or Home would take the sleep screen's path instead of
    // toggling. Home and Previous start hidden and the list and background shown, so both
    // directions of the toggle are seen.
    load(driver, menuScene({"Home", "Previous", "SleepActivate"}));
    driver.pressButton(Key::Home);
    driver.step();
    auto shown = shownNodes(driver);
    EXPECT_TRUE(shown["Home"]);
    EXPECT_TRUE(shown["Previous"]);
    EXPECT_FALSE(shown["Simulations"]);
    EXPECT_FALSE(shown["Background"]);
    for (const char* closed : {"WeatherOptions", "NatureOptions", "Other", "Settings",
                               "MeditateButton", "MixerButton", "SleepActivate", "Credits"}) {
        EXPECT_FALSE(shown[closed]) << closed;
    }
    EXPECT_TRUE(shown["Meditate"]);
    EXPECT_TRUE(shown["Mixer"]);
    EXPECT_FALSE(playerEnabled(driver));
}

// Both controls answer Home by toggling the same node, so the two cancel out within the frame:
// shown, hidden, shown again. With MenuUIControl alone the list would flip, as in the test above.
TEST(MenuUIControl, HomeWithSimulationsControlOnTheSameListLeavesItAsItWas) {
    for (bool listShown : {true, false}) {
        HeadlessDriver driver;
        load(driver, menuScene(listShown ? std::vector<std::string>{"SleepActivate"}
                                         : std::vector<std::string>{"Simulations", "SleepActivate"},
                               json::object(), true));
        driver.pressButton(Key::Home);
        driver.step();
        EXPECT_EQ(activeSelf(driver, "/UI/Simulations"), listShown);
        EXPECT_FALSE(activeSelf(driver, "/UI/Background")); // Home's other toggles did run
    }
}

// Someone woken by the end of the night's sound presses Home to choose something: the sleep
// screen goes and the menu comes, however it was left, and the next Home hides it as usual.
TEST(MenuUIControl, HomeOnTheSleepScreenClosesItAndShowsTheMenuWhateverItWas) {
    const std::vector<std::string> home{"Home", "Previous", "Simulations", "Background"};
    // The menu starts fully shown, fully hidden, then half hidden. The mixed start tells showing
    // from toggling: a toggle would hide Home and Previous while it brought the other two back.
    for (const auto& hidden : {std::vector<std::string>{}, home, {"Simulations", "Background"}}) {
        HeadlessDriver driver;
        load(driver, menuScene(hidden));
        driver.pressButton(Key::Home);
        driver.step();
        auto shown = shownNodes(driver);
        EXPECT_FALSE(shown["SleepActivate"]);
        for (const auto& name : home) {
            EXPECT_TRUE(shown[name]) << name << ", " << hidden.size() << " hidden before";
        }
        // The sleep screen is closed by now, so this press is an ordinary toggle and hides the
        // menu.
        driver.pressButton(Key::Home);
        driver.step();
        EXPECT_FALSE(activeSelf(driver, "/UI/Home"));
        EXPECT_FALSE(activeSelf(driver, "/UI/Simulations"));
    }
}

TEST(MenuUIControl, APanelUnderAHiddenParentIsSwitchedOnByItsToggle) {
    HeadlessDriver driver;
    json scene = menuScene({"WeatherOptions"});
    scene["nodes"][0]["active"] = false; // "/UI": every panel is out of the hierarchy
    load(driver, scene);
    driver.pressButton(Key::Z);
    driver.step();
    EXPECT_TRUE(activeSelf(driver, "/UI/WeatherOptions"));
    // Settings was already out of the hierarchy through its parent, yet its own flag must be
    // cleared too, or it would appear along with "/UI".
    EXPECT_FALSE(activeSelf(driver, "/UI/Settings"));
}

TEST(MenuUIControl, AnUnboundNodeStopsTheFrameAtItsLine) {
    HeadlessDriver driver;
    // Phase 1 toggles Z's panel, then phase 2 stops at its first closing write: Settings.
    load(driver, menuScene({"WeatherOptions"}, {{"Settings", nullptr}}));
    driver.pressButton(Key::Z);
    driver.step();
    EXPECT_TRUE(activeSelf(driver, "/UI/WeatherOptions"));
    // Z would normally close this panel. It is still open because the frame ended at the unbound
    // Settings, before the write that closes it.
    EXPECT_TRUE(activeSelf(driver, "/UI/NatureOptions"));
}

TEST(SimulationsControl, EachKeyTogglesOnlyItsNodeAndPagesAreIndependent) {
    const std::vector<std::string> names{"Simulations", "Page1", "Page2", "Page3", "Page4"};
    // Matched to `names` by index: keys[i] must toggle names[i].
    const KeyCode keys[] = {Key::Home, Key::JoystickButton0, Key::JoystickButton1,
                            Key::JoystickButton2, Key::JoystickButton3};
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        HeadlessDriver driver;
        json fields = json::object();
        std::vector<json> nodes;
        for (const auto& n : names) {
            fields[n] = "/List/" + n;
            // Page3 alone starts hidden, so its key has to show a node while the other four hide
            // theirs.
            nodes.push_back(node(n, {}, n != "Page3"));
        }
        load(driver, {{"nodes", json::array({node("List", {}, true, nodes),
                                             node("Pages", {json{{"type", "SimulationsControl"},
                                                                 {"fields", fields}}})})}});
        driver.pressButton(keys[i]);
        driver.step();
        for (const auto& n : names) {
            bool initially = n != "Page3";
            // Only the pressed key's node is inverted. For Page3 that leaves all five active; for
            // Simulations, both it and Page3 are inactive.
            EXPECT_EQ(activeSelf(driver, "/List/" + n), n == names[i] ? !initially : initially)
                << n;
        }
    }
}

} // namespace
} // namespace nh
