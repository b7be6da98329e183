#include "input/Key.h"
#include "sleep/SleepActivate.h"
#include "support/keys/KeysScene.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

using namespace test::keys;

constexpr double dt = 10; // seconds per frame: an hour is 360 frames

// The scene's two timer chains: "/Sleep/Sleep30min" and "/Sleep/Sleep60min" each carry a
// SleepActivate that, after its duration, activates the sleep screen "/Sleep/Screen" (which
// carries SleepTimer) and one second later deactivates its own timer node. Drizzle plays.
json sleepScene() {
    auto chain = [](const std::string& name, double seconds) {
        return node(name,
                    {json{{"type", "SleepActivate"},
                          {"fields",
                           {{"objectToActivate", "/Sleep/Screen"},
                            {"objectToDeactivate", "/Sleep/" + name},
                            {"SecondsActivate", seconds},
                            {"SecondsDeactivate", 1}}}}},
                    false);
    };
    json control = {{"type", "SleepControl"},
                    {"fields",
                     {{"Sleep30min", "/Sleep/Sleep30min"},
                      {"Sleep60min", "/Sleep/Sleep60min"},
                      {"SleepActivate", "/Sleep/Screen"}}}};
    return rosterScene({node("Sleep", {control}, true,
                             {chain("Sleep30min", 1800), chain("Sleep60min", 3600),
                              node("Screen", {rosterComponent("SleepTimer")}, false)}),
                        node("Selectors", {rosterComponent("EnableSeaWaves")})});
}

// Game times at which all scenes went off: each firing leaves one transition clone and this
// scene has no other source of clones than the selector, which the tests press knowingly.
class SleepRun {
public:
    SleepRun() : driver_(HeadlessDriver::Options{dt, 0, std::nullopt}) {
        load(driver_, sleepScene());
    }

    // Press `key` in the frame at game time `at` (after running up to it).
    void pressAt(double at, KeyCode key) {
        runBefore(at);
        driver_.pressButton(key);
        step();
    }
    void runUntil(double t) {
        while (driver_.nextFrameTime() <= t + 1e-9) {
            step();
        }
    }
    const std::vector<double>& firings() const { return firings_; }
    HeadlessDriver& driver() { return driver_; }

private:
    void runBefore(double t) {
        while (driver_.nextFrameTime() < t - 1e-9) {
            step();
        }
    }
    void step() {
        double t = driver_.nextFrameTime();
        int before = cloneCount(driver_);
        bool playing = !activeSlots(driver_).empty();
        driver_.step();
        if (cloneCount(driver_) > before && playing && activeSlots(driver_).empty()) {
            firings_.push_back(t);
        }
    }

    HeadlessDriver driver_;
    std::vector<double> firings_;
};

TEST(SleepTimer, TimerTransitions) {
    struct Press {
        double at;
        KeyCode key;
    };
    struct Case {
        const char* what;
        std::vector<Press> presses;
        std::vector<double> firings;
    };
    const Case cases[] = {
        {"F6 fires once after 30 minutes", {{0, Key::F6}}, {1800}},
        {"F7 fires once after 60 minutes", {{0, Key::F7}}, {3600}},
        {"F6 twice, ten minutes apart, fires at the first press's time",
         {{0, Key::F6}, {600, Key::F6}},
         {1800}},
        {"F6 then F7 twenty minutes later fires 60 minutes after F7",
         {{0, Key::F6}, {1200, Key::F7}},
         {4800}},
        {"F7 then F6 fires 30 minutes after F6", {{0, Key::F7}, {600, Key::F6}}, {2400}},
        {"F6 then F8 cancels", {{0, Key::F6}, {900, Key::F8}}, {}},
        {"F6 and F8 in one frame start and abandon the count", {{0, Key::F6}, {0, Key::F8}}, {}},
        {"F6 and F7 in one frame choose 60 minutes", {{0, Key::F6}, {0, Key::F7}}, {3600}},
        {"F8 with nothing chosen does nothing", {{0, Key::F8}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SleepRun run;
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            // Presses at the same time share one frame.
            const Press& p = c.presses[i];
            if (i + 1 < c.presses.size() && c.presses[i + 1].at == p.at) {
                run.driver().pressButton(p.key);
                continue;
            }
            run.pressAt(p.at, p.key);
        }
        run.runUntil(3 * 3600);
        EXPECT_EQ(run.firings(), c.firings);
    }
}

TEST(SleepTimer, AnExpiredScreenStaysOnAndSilencesNoMoreUntilCancelled) {
    SleepRun run;
    run.pressAt(0, Key::F6);
    run.runUntil(1810); // fired at 1800; the chain's own node went off a second later
    ASSERT_EQ(run.firings(), std::vector<double>{1800});
    EXPECT_FALSE(activeSelf(run.driver(), "/Sleep/Sleep30min")) << "the chain reset itself";
    EXPECT_TRUE(activeSelf(run.driver(), "/Sleep/Screen"));

    run.pressAt(2000, Key::K); // a scene plays again; a new 30-minute count expires at 3800
    run.pressAt(2000 + dt, Key::F6);
    run.runUntil(3990);
    EXPECT_EQ(activeSlots(run.driver()), std::vector<std::string>{"SeaWaves"});

    run.pressAt(4000, Key::F8); // cancelled: the screen is off, so the next expiry acts
    run.pressAt(4010, Key::F6);
    run.runUntil(6000);
    EXPECT_EQ(run.firings(), (std::vector<double>{1800, 5810}));
}

TEST(SleepTimer, ExpiryLeavesTheMenuAndModeNodesButClosesMeditateAndTheList) {
    SleepRun run;
    run.pressAt(0, Key::F6);
    run.runUntil(1800);
    EXPECT_TRUE(activeSlots(run.driver()).empty());
    EXPECT_FALSE(activeSelf(run.driver(), "/Menu/Meditate"));
    EXPECT_FALSE(activeSelf(run.driver(), "/Menu/ScrollArea"));
    EXPECT_EQ(cloneCount(run.driver()), 1);
}

TEST(SleepActivate, UnboundTargetsEndTheRunAtTheirStep) {
    struct Case {
        json activate, deactivate;
        bool targetOn, otherOff;
    };
    for (const Case& c :
         {Case{nullptr, "/Other", false, false}, Case{"/Target", nullptr, true, false},
          Case{"/Target", "/Other", true, true}}) {
        HeadlessDriver driver(HeadlessDriver::Options{1, 0, std::nullopt});
        load(driver,
             {{"nodes", json::array({node("Target", {}, false), node("Other"),
                                     node("Delay", {json{{"type", "SleepActivate"},
                                                         {"fields",
                                                          {{"objectToActivate", c.activate},
                                                           {"objectToDeactivate", c.deactivate},
                                                           {"SecondsActivate", 3},
                                                           {"SecondsDeactivate", 2}}}}})})}});
        driver.run(4); // frames at 0, 1, 2, 3: the first wait ends at 3
        EXPECT_EQ(activeSelf(driver, "/Target"), c.targetOn);
        EXPECT_TRUE(activeSelf(driver, "/Other"));
        driver.run(2); // 4, 5: the second wait ends at 5
        EXPECT_EQ(activeSelf(driver, "/Other"), !c.otherOff);
    }
}

TEST(SleepActivate, ReadsEachDelayWhenItsWaitBeginsAndNeverRepeats) {
    HeadlessDriver driver(HeadlessDriver::Options{1, 0, std::nullopt});
    load(driver, {{"nodes", json::array({node("Target", {}, false), node("Other"),
                                         node("Delay", {json{{"type", "SleepActivate"},
                                                             {"fields",
                                                              {{"objectToActivate", "/Target"},
                                                               {"objectToDeactivate", "/Other"},
                                                               {"SecondsActivate", 2},
                                                               {"SecondsDeactivate", 2}}}}})})}});
    driver.step();
    // During the first wait.
    driver.scene().findNode("/Delay")->getComponent<SleepActivate>()->SecondsDeactivate = 5;
    driver.run(6); // frames 1 … 6: on at 2, off at 2 + 5 = 7
    EXPECT_TRUE(activeSelf(driver, "/Target"));
    EXPECT_TRUE(activeSelf(driver, "/Other"));
    driver.step();
    EXPECT_FALSE(activeSelf(driver, "/Other"));

    driver.scene().findNode("/Target")->setActive(false);
    driver.scene().findNode("/Other")->setActive(true);
    driver.run(20);
    EXPECT_FALSE(activeSelf(driver, "/Target"));
    EXPECT_TRUE(activeSelf(driver, "/Other"));
}

} // namespace
} // namespace nh
