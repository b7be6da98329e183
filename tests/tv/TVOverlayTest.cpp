#include "input/Key.h"
#include "platform/render/SpriteRenderer.h"
#include "support/keys/KeysScene.h"
#include "tv/UIControllerTVActivate.h"
#include "tv/UIControllerTVDeactivate.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

using namespace test::keys;

constexpr int selectionCount = 34;

std::string selectionPath(int i) {
    return "/Overlay/Selection" + std::to_string(i);
}

// The overlay (34 selections, the first with a disabled sprite renderer, and a background, all
// hidden), the opener enabled and the closer disabled, a field set "overlay" binding them all,
// and the extra nodes given.
json overlayScene(std::vector<json> extraNodes, json closerOverrides = json::object()) {
    json bindings = {
        {"Background", "/Overlay/Background"}, {"Activate", "/Closer"}, {"Deactivate", "/Opener"}};
    std::vector<json> overlay;
    for (int i = 1; i <= selectionCount; ++i) {
        bindings["Selection" + std::to_string(i)] = selectionPath(i);
        std::vector<json> components;
        if (i == 1) {
            components.push_back({{"type", "SpriteRenderer"}, {"enabled", false}});
        }
        overlay.push_back(node("Selection" + std::to_string(i), components, false));
    }
    overlay.push_back(node("Background", {}, false));
    json opener = {{"type", "UIControllerTVActivate"}, {"use", {"overlay"}}};
    json closer = {{"type", "UIControllerTVDeactivate"},
                   {"use", {"overlay"}},
                   {"enabled", false},
                   {"fields", closerOverrides}};
    json nodes = json::array(
        {node("Overlay", {}, true, overlay), node("Opener", {opener}), node("Closer", {closer})});
    for (auto& extra : extraNodes) {
        nodes.push_back(extra);
    }
    return {{"fieldSets", {{"overlay", bindings}}}, {"nodes", nodes}};
}

// How many of the 34 selections and the background have their own flag set.
int overlayShown(HeadlessDriver& driver) {
    int shown = activeSelf(driver, "/Overlay/Background") ? 1 : 0;
    for (int i = 1; i <= selectionCount; ++i) {
        shown += activeSelf(driver, selectionPath(i)) ? 1 : 0;
    }
    return shown;
}

bool openerEnabled(HeadlessDriver& driver) {
    return driver.scene().findNode("/Opener")->getComponent<UIControllerTVActivate>()->enabled();
}
bool closerEnabled(HeadlessDriver& driver) {
    return driver.scene().findNode("/Closer")->getComponent<UIControllerTVDeactivate>()->enabled();
}

TEST(TVOverlay, EachMenuPressFlipsTheOverlayExactlyOnce) {
    HeadlessDriver driver;
    load(driver, overlayScene({}));
    driver.step();
    struct State {
        int shown;
        bool opener, closer;
    };
    // The closer, enabled by the opener during the frame pass, does not see the same press.
    for (const State expected :
         {State{35, false, true}, State{0, true, false}, State{35, false, true}}) {
        driver.pressButton(Key::Menu);
        driver.step();
        EXPECT_EQ(overlayShown(driver), expected.shown);
        EXPECT_EQ(openerEnabled(driver), expected.opener);
        EXPECT_EQ(closerEnabled(driver), expected.closer);
    }
}

TEST(TVOverlay, AnUnboundSelectionStopsTheCloserBeforeItHandsOver) {
    HeadlessDriver driver;
    load(driver, overlayScene({}, {{"Selection5", nullptr}}));
    driver.pressButton(Key::Menu);
    driver.step();
    ASSERT_TRUE(closerEnabled(driver));
    for (int press = 0; press < 2; ++press) { // it reacts again at the next press, alike
        driver.pressButton(Key::Menu);
        driver.step();
        EXPECT_EQ(overlayShown(driver), 35 - 4);
        EXPECT_FALSE(activeSelf(driver, selectionPath(4)));
        EXPECT_TRUE(activeSelf(driver, selectionPath(5)));
        EXPECT_TRUE(closerEnabled(driver));
        EXPECT_FALSE(openerEnabled(driver));
    }
}

TEST(TVOverlay, EnableShowsTheOverlayAtItsDestructionButLeavesThePairClosed) {
    HeadlessDriver driver;
    load(driver, overlayScene({node(
                     "Intro", {json{{"type", "UIControllerTVEnable"}, {"use", {"overlay"}}}})}));
    driver.step();
    driver.scene().destroy(*driver.scene().findNode("/Intro"));
    driver.step();
    // The first selection's renderer is on but its node stays hidden.
    EXPECT_TRUE(
        driver.scene().findNode(selectionPath(1))->getComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(activeSelf(driver, selectionPath(1)));
    EXPECT_EQ(overlayShown(driver), 34);
    EXPECT_TRUE(openerEnabled(driver));
    EXPECT_FALSE(closerEnabled(driver));

    driver.pressButton(Key::Menu); // the opener runs again: now all 35, and the pair is Open
    driver.step();
    EXPECT_EQ(overlayShown(driver), 35);
    driver.pressButton(Key::Menu);
    driver.step();
    EXPECT_EQ(overlayShown(driver), 0);
}

} // namespace
} // namespace nh
