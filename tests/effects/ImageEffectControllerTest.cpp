/*
 * Presses the filter keys on a headless driver and checks which look is left on: sepia, judged by
 * its node's own active flag, or black and white, judged by the filter component's enabled flag.
 * `filterScene` puts both controllers on one node and binds them to the same filter, so their keys
 * act on shared state. Keys queued before a `step` are seen together in that frame.
 */
#include "input/Key.h"
#include "platform/postfx/PostProcessFilter.h"
#include "support/keys/KeysScene.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

using namespace test::keys;

// "/Sepia" and a "/BlackWhite" node with the filter; both controllers bound to them.
json filterScene(bool sepia, bool blackWhite, bool sepiaParentActive = true) {
    json fields = {{"Sepia", "/Look/Sepia"},
                   {"BlackWhite", "/BlackWhite"},
                   {"PostProcessScript", "/BlackWhite"}};
    // The TV controller is given no sepia node, so its key can change only the filter.
    json tvFields = {{"BlackWhite", "/BlackWhite"}, {"PostProcessScript", "/BlackWhite"}};
    // The order matters: a later test rewrites the fields of `nodes[2]`, component 0, which must
    // stay the `ImageEffectController`.
    return {
        {"nodes",
         json::array(
             {node("Look", {}, sepiaParentActive, {node("Sepia", {}, sepia)}),
              node("BlackWhite", {json{{"type", "PostProcessFilter"}, {"enabled", blackWhite}}}),
              node("Controls",
                   {json{{"type", "ImageEffectController"}, {"fields", fields}},
                    json{{"type", "ImageEffectControllerTV"}, {"fields", tvFields}}})})}};
}

bool blackWhiteOn(HeadlessDriver& driver) {
    return driver.scene().findNode("/BlackWhite")->getComponent<PostProcessFilter>()->enabled();
}

TEST(ImageEffectController, OutcomeOfTheFilterKeys) {
    struct Case {
        bool sepia, blackWhite;    // before
        // Must hold at least one key, because the trace message reads `front()`.
        std::vector<KeyCode> keys; // in one frame
        bool sepiaAfter, blackWhiteAfter;
    };
    // With F9 or F10 alone, switching one look on puts the other out: sepia on plus F10 ends with
    // sepia off and the filter on. Pressing the key of the look already showing leaves both off.
    const Case cases[] = {
        {false, false, {Key::F9}, true, false},
        {false, false, {Key::F10}, false, true},
        {true, false, {Key::F9}, false, false},
        {true, false, {Key::F10}, false, true},
        {false, true, {Key::F9}, true, false},
        {false, true, {Key::F10}, false, false},
        // Both keys: sepia ends off, the filter is switched off, then toggled back on.
        {false, false, {Key::F9, Key::F10}, false, true},
        {true, true, {Key::F9, Key::F10}, false, true},
        // The remote's key toggles the filter only.
        {true, false, {Key::DownArrow}, true, true},
        {true, true, {Key::DownArrow}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sepia " << c.sepia << ", bw " << c.blackWhite
                                          << ", first key " << c.keys.front());
        // A new driver for each row keeps key state and flags of one case out of the next.
        HeadlessDriver driver;
        load(driver, filterScene(c.sepia, c.blackWhite));
        for (KeyCode key : c.keys) {
            driver.pressButton(key);
        }
        driver.step();
        EXPECT_EQ(activeSelf(driver, "/Look/Sepia"), c.sepiaAfter);
        EXPECT_EQ(blackWhiteOn(driver), c.blackWhiteAfter);
    }
}

TEST(ImageEffectController, F9TwiceTurnsSepiaOnThenOff) {
    HeadlessDriver driver;
    load(driver, filterScene(false, false));
    for (bool expected : {true, false}) {
        // Each press gets a frame of its own, so the second one meets the state left by the first.
        driver.pressButton(Key::F9);
        driver.step();
        EXPECT_EQ(activeSelf(driver, "/Look/Sepia"), expected);
        EXPECT_FALSE(blackWhiteOn(driver));
    }
}

TEST(ImageEffectController, SepiaUnderAHiddenParentIsSetOnByF9) {
    HeadlessDriver driver;
    // The sepia flag is on but its parent is inactive, so nothing shows. Flipping the flag itself
    // would end in false; the expected true fits a controller that goes by whether the node is
    // active in the hierarchy.
    load(driver, filterScene(true, false, false));
    driver.pressButton(Key::F9);
    driver.step();
    EXPECT_TRUE(activeSelf(driver, "/Look/Sepia"));
}

TEST(ImageEffectController, ABlackWhiteNodeWithoutTheFilterStopsTheFrameThere) {
    HeadlessDriver driver;
    json scene = filterScene(false, true);
    // `/Look` exists but carries no filter, so the binding resolves and the lookup of the
    // component is what fails.
    scene["nodes"][2]["components"][0]["fields"]["BlackWhite"] = "/Look";
    load(driver, scene);
    driver.pressButton(Key::F9);
    driver.pressButton(Key::F10);
    driver.step();
    EXPECT_TRUE(activeSelf(driver, "/Look/Sepia")) << "line 1 ran, lines 3 and 4 did not";
    // Still at its starting value: neither F9's switch-off nor F10's toggle was reached.
    EXPECT_TRUE(blackWhiteOn(driver));
}

} // namespace
} // namespace nh
