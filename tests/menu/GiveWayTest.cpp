#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "support/keys/KeysScene.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

using namespace test::keys;

json panel(double x, double width = 200) {
    return {{"type", "Panel"},
            {"fields", {{"anchor", {0.5, 0.5}}, {"offset", {x, 0}}, {"size", {width, 100}}}}};
}

json slider() {
    return {{"type", "Slider"},
            {"fields", {{"anchor", {0.5, 0.5}}, {"offset", {0, 0}}, {"size", {36, 90}}}}};
}

// "/Mode" (a backdrop and, on a child, a slider) gives way to "/Over" and "/Aside"; "/Other"
// overlaps it too but is not among what it yields to.
json scene(const json& giveWay) {
    return {
        {"nodes", json::array({node("Mode", {panel(0)}, true, {node("Layer", {slider()})}),
                               node("Over", {panel(50)}, false), node("Aside", {panel(400)}, false),
                               node("Other", {panel(0, 300)}, false), node("Rules", {giveWay})})}};
}

bool drawn(HeadlessDriver& driver) {
    const bool backdrop = driver.scene().findNode("/Mode")->getComponent<Panel>()->enabled();
    const bool control = driver.scene().findNode("/Mode/Layer")->getComponent<Slider>()->enabled();
    EXPECT_EQ(backdrop, control);
    return backdrop;
}

void open(HeadlessDriver& driver, const char* path, bool shown) {
    driver.scene().findNode(path)->setActive(shown);
    driver.step();
}

TEST(GiveWay, StepsAsideOnlyWhileWhatItYieldsToIsOpenOverItAndKeepsItsNodes) {
    HeadlessDriver driver;
    load(driver, scene({{"type", "GiveWay"},
                        {"fields", {{"Own", {"/Mode"}}, {"To", {"/Over", "/Aside"}}}}}));
    driver.step();
    EXPECT_TRUE(drawn(driver));
    open(driver, "/Aside", true); // beside it
    EXPECT_TRUE(drawn(driver));
    open(driver, "/Other", true); // over it, but not one it yields to
    EXPECT_TRUE(drawn(driver));
    for (int round = 0; round < 2; ++round) {
        open(driver, "/Over", true);
        EXPECT_FALSE(drawn(driver));
        EXPECT_TRUE(activeSelf(driver, "/Mode/Layer")); // its sound would play on
        // A node of it opened meanwhile is not drawn either.
        open(driver, "/Mode/Layer", false);
        open(driver, "/Mode/Layer", true);
        EXPECT_FALSE(driver.scene().findNode("/Mode/Layer")->getComponent<Slider>()->enabled());
        open(driver, "/Over", false);
        EXPECT_TRUE(drawn(driver));
    }
}

TEST(GiveWay, WithAPanelItIsDrawnOnlyWhileThatIsOpenAndYieldsToAnythingWithoutAList) {
    HeadlessDriver driver;
    load(driver,
         scene({{"type", "GiveWay"}, {"fields", {{"Own", {"/Mode"}}, {"Panel", "/Aside"}}}}));
    driver.step();
    EXPECT_FALSE(drawn(driver)); // its panel is closed
    open(driver, "/Aside", true);
    EXPECT_TRUE(drawn(driver));
    open(driver, "/Other", true);
    EXPECT_FALSE(drawn(driver));
    open(driver, "/Other", false);
    open(driver, "/Aside", false);
    EXPECT_FALSE(drawn(driver));
}

TEST(GiveWay, OnceTheIdleMenuHasFadedOnlyWhatStaysShownStillCoversIt) {
    HeadlessDriver driver;
    json giveWay = {{"type", "GiveWay"}, {"fields", {{"Own", {"/Mode"}}}}};
    json kept = node("Kept", {panel(0), json{{"type", "StaysShown"}}}, false);
    json s = scene(giveWay);
    s["nodes"].push_back(kept);
    load(driver, s);
    open(driver, "/Other", true);
    EXPECT_FALSE(drawn(driver));
    driver.engine().setUiOpacity(0);
    driver.step();
    EXPECT_TRUE(drawn(driver)); // the panel over it has faded with the menu
    open(driver, "/Kept", true);
    EXPECT_FALSE(drawn(driver));
    open(driver, "/Kept", false);
    driver.engine().setUiOpacity(1); // a key brings the menu back
    driver.step();
    EXPECT_FALSE(drawn(driver));
}

} // namespace
} // namespace nh
