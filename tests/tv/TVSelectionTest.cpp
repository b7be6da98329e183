/*
 * Steps a model carousel with arrow keys and checks which model is selected, which are shown and
 * in what order they switch. The helpers build a scene of logging models, read the selection and
 * list the active models. Each test runs one frame before pressing keys, so the carousel has
 * settled on its first model.
 */
#include "tv/TVSelection.h"
#include "input/Key.h"
#include "support/keys/KeysScene.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

using namespace test::keys;

// A carousel over `count` logging models "M0" … under "/Models", all stored active.
void loadCarousel(HeadlessDriver& driver, int count) {
    std::vector<json> models;
    // References are added in the same order as the models, so index i in the carousel is model
    // "M" + i. A count of 0 gives an empty list.
    json refs = json::array();
    for (int i = 0; i < count; ++i) {
        std::string name = "M";
        name += std::to_string(i); // not "M" + …: GCC 12 at -O3 misreads it as an overlapping copy
        models.push_back(node(name, {recorder(name)}));
        refs.push_back("/Models/" + name);
    }
    load(driver,
         {{"nodes", json::array({node("Models", {}, true, models),
                                 node("Carousel", {json{{"type", "TVSelection"},
                                                        {"fields", {{"models", refs}}}}})})}});
}

int selection(HeadlessDriver& driver) {
    return driver.scene().findNode("/Carousel")->getComponent<TVSelection>()->selection;
}

// Returns every active index rather than the first, so two models shown at once, or none, also
// fail a comparison.
std::vector<int> shown(HeadlessDriver& driver, int count) {
    std::vector<int> active;
    for (int i = 0; i < count; ++i) {
        if (activeSelf(driver, "/Models/M" + std::to_string(i))) {
            active.push_back(i);
        }
    }
    return active;
}

TEST(TVSelection, StartsOnTheFirstModelAndWrapsAtBothEnds) {
    struct Case {
        std::vector<KeyCode> presses; // one per frame
        int expected;
    };
    // With three models, a right step from 2 wraps to 0 and a left step from 0 wraps to 2. The
    // last row goes 0, 2, 1, 2.
    const Case cases[] = {{{}, 0},
                          {{Key::RightArrow}, 1},
                          {{Key::RightArrow, Key::RightArrow}, 2},
                          {{Key::RightArrow, Key::RightArrow, Key::RightArrow}, 0},
                          {{Key::LeftArrow}, 2},
                          {{Key::LeftArrow, Key::LeftArrow, Key::RightArrow}, 2}};
    for (const auto& c : cases) {
        HeadlessDriver driver;
        loadCarousel(driver, 3);
        // All models are stored active, so even the row without presses shows that the others get
        // hidden.
        driver.step();
        for (KeyCode key : c.presses) {
            driver.pressPhysical(key);
            driver.step();
        }
        EXPECT_EQ(selection(driver), c.expected) << c.presses.size() << " presses";
        EXPECT_EQ(shown(driver, 3), std::vector<int>{c.expected});
    }
}

TEST(TVSelection, RightAndLeftInOneFrameEndWhereTheyStartedAfterOneRestart) {
    HeadlessDriver driver;
    loadCarousel(driver, 3);
    driver.step();
    // Drops the switches logged during loading and the first frame, leaving just those caused by
    // the presses.
    takeSwitches();
    driver.pressPhysical(Key::RightArrow);
    driver.pressPhysical(Key::LeftArrow);
    driver.step();
    // Right is handled before left, and each step hides the old model before showing the new one.
    // The net move is zero, yet M0 is restarted.
    EXPECT_EQ(takeSwitches(), (std::vector<std::string>{"M0:deactivate", "M1:activate",
                                                        "M1:deactivate", "M0:activate"}));
    EXPECT_EQ(selection(driver), 0);
    EXPECT_EQ(shown(driver, 3), std::vector<int>{0});
}

TEST(TVSelection, AOneModelListRestartsThatModelOnEachStep) {
    HeadlessDriver driver;
    loadCarousel(driver, 1);
    driver.step();
    takeSwitches();
    driver.pressPhysical(Key::LeftArrow);
    driver.step();
    // Stepping left from 0 in a list of one wraps back to 0. The model is still switched off and
    // on, not skipped as unchanged.
    EXPECT_EQ(takeSwitches(), (std::vector<std::string>{"M0:deactivate", "M0:activate"}));
    EXPECT_EQ(selection(driver), 0);
}

TEST(TVSelection, OnScreenArrowButtonsDoNotStepIt) {
    HeadlessDriver driver;
    loadCarousel(driver, 3);
    driver.step();
    // Pressed as a button, not as a physical key like in the tests above; the carousel reacts to
    // physical presses alone.
    driver.pressButton(Key::RightArrow);
    driver.step();
    EXPECT_EQ(selection(driver), 0);
    EXPECT_EQ(shown(driver, 3), std::vector<int>{0});
}

// Both directions are tried because each wraps at a different end, and an empty list has no index
// to wrap to. The selection stays at 0.
TEST(TVSelection, AnEmptyListNeitherFailsNorShowsAnything) {
    HeadlessDriver driver;
    loadCarousel(driver, 0);
    driver.step();
    driver.pressPhysical(Key::RightArrow);
    driver.step();
    driver.pressPhysical(Key::LeftArrow);
    driver.step();
    EXPECT_EQ(selection(driver), 0);
}

} // namespace
} // namespace nh
