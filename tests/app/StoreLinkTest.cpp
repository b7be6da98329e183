/*
 * Loads small scenes into a headless driver and checks what key presses and device notices lead
 * to: pages opened, notices shown, screenshots taken, a request to quit. A test builds its scene
 * as JSON, loads it, feeds in presses or a notice, steps frames, and then reads the device's
 * record and the active state of nodes. Input takes effect in a step, so the checks come after
 * one.
 */
#include "input/Key.h"
#include "platform/render/TextLabel.h"
#include "support/keys/KeysScene.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

using namespace test::keys;

const std::string storePage = "market://details?id=com.K.Orlan.NightHush";

TEST(StoreLinks, EachKeyOpensTheStorePageFromAnySource) {
    struct Case {
        std::vector<KeyCode> keys;
        bool onScreen;
        std::size_t opened;
    };
    // F13 with F14 expects the page twice, once for each key. F12 with Escape expects none, so the
    // links do not answer to just any key.
    const Case cases[] = {{{Key::F13}, true, 1},
                          {{Key::F14}, false, 1},
                          {{Key::F13, Key::F14}, true, 2},
                          {{Key::F12, Key::Escape}, false, 0}};
    for (const auto& c : cases) {
        HeadlessDriver driver;
        load(driver, {{"nodes", json::array({node("Links", {json{{"type", "RateLink"}},
                                                            json{{"type", "RemoveAds"}}})})}});
        for (KeyCode key : c.keys) {
            c.onScreen ? driver.pressButton(key) : driver.pressPhysical(key);
        }
        driver.step();
        driver.step(); // nothing more without a new press
        // Comparing whole lists catches a wrong address as well as a wrong count: opened = 2
        // builds two copies of storePage, 0 an empty list.
        EXPECT_EQ(driver.device().openedUris, std::vector<std::string>(c.opened, storePage));
    }
}

TEST(StoreLinks, APageThatCouldNotBeOpenedIsSaidOnScreenForAWhile) {
    HeadlessDriver driver;
    load(driver,
         {{"nodes", json::array({node(
                        "Notice",
                        {json{{"type", "DeviceNotice"},
                              {"fields", {{"Shown", "/Notice/Card"}, {"Text", "/Notice/Card"}}}}},
                        true, {node("Card", {json{{"type", "TextLabel"}}}, false)})})}});
    driver.step();
    EXPECT_FALSE(activeSelf(driver, "/Notice/Card"));
    driver.device().notices.push_back("Could not open the page: nothing here opens it");
    driver.step();
    EXPECT_TRUE(activeSelf(driver, "/Notice/Card"));
    EXPECT_EQ(driver.scene().findNode("/Notice/Card")->getComponent<TextLabel>()->text,
              "Could not open the page: nothing here opens it");
    // Still shown 5.5 seconds on and gone a second later: the two checks bracket the display time
    // without tying it to an exact frame.
    driver.runUntil(driver.engine().gameTime() + 5.5);
    EXPECT_TRUE(activeSelf(driver, "/Notice/Card"));
    driver.runUntil(driver.engine().gameTime() + 1);
    EXPECT_FALSE(activeSelf(driver, "/Notice/Card"));
}

TEST(PhysicalOnlyKeys, OnScreenButtonsNeitherQuitNorCaptureNorStepTheCarousel) {
    json scene = {
        {"nodes",
         json::array({node("M0"), node("M1"),
                      node("Shell", {json{{"type", "ExitApp"}}, json{{"type", "ScreenshotTaker"}},
                                     json{{"type", "TVSelection"},
                                          {"fields", {{"models", {"/M0", "/M1"}}}}}})})}};
    // The physical pass is the control: the same scene and keys do act there, so the on-screen
    // pass cannot succeed merely because the scene is deaf to them.
    for (bool physical : {false, true}) {
        SCOPED_TRACE(physical ? "physical" : "on-screen");
        HeadlessDriver driver;
        load(driver, scene);
        driver.step();
        for (KeyCode key : {Key::Tab, Key::RightArrow, Key::Escape}) {
            physical ? driver.pressPhysical(key) : driver.pressButton(key);
        }
        driver.step();
        EXPECT_EQ(driver.device().screenshots.size(), physical ? 1u : 0u);
        EXPECT_EQ(driver.device().quitRequested, physical);
        EXPECT_EQ(activeSelf(driver, "/M1"), physical);
    }
}

} // namespace
} // namespace nh
