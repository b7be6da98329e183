/*
 * Runs whole key fixtures through the simulator and checks the JSON dumps it returns. The tests
 * compare the slots left active, the panels' own active flags and the number of transition clones.
 */
#include "support/keys/KeysScene.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

using namespace test::keys;

// Reads each slot's own flag under /Scenes and keeps the order of slotNames(), so a result can be
// compared directly with an expected list.
std::vector<std::string> dumpedActiveSlots(const json& dump) {
    std::vector<std::string> active;
    for (const auto& slot : slotNames()) {
        if (dumpedSelf(dump, "/Scenes/" + slot)) {
            active.push_back(slot);
        }
    }
    return active;
}

// All 36 selectors in the scene; only the sea-waves one reacts to K.
TEST(AmbienceSimulate, KWithDrizzlePlayingLeavesOnlySeaWavesAndOneClone) {
    auto dumps = simulateFixture("sea-waves-from-drizzle", {"--frames", "3", "--dump"});
    // This must be an ASSERT, because back() on an empty list would be undefined.
    ASSERT_EQ(dumps.size(), 1u);
    const json& end = dumps.back();
    EXPECT_EQ(dumpedActiveSlots(end), std::vector<std::string>{"SeaWaves"});
    EXPECT_FALSE(dumpedSelf(end, "/Menu/Meditate"));
    EXPECT_FALSE(dumpedSelf(end, "/Menu/ScrollArea"));
    EXPECT_FALSE(dumpedSelf(end, "/Menu/MeditateButton"));
    EXPECT_EQ(dumpedClones(end), 1);
}

TEST(AmbienceSimulate, F12TwiceShowsThenHidesTheCreditsWithACloneEachTime) {
    auto dumps = simulateFixture("credits-twice", {"--frames", "4"});
    ASSERT_EQ(dumps.size(), 2u);
    struct Expect {
        bool credits;
        int clones;
    };
    // The credits flag flips with each press while clones add up: shown with one clone, then
    // hidden with two.
    const Expect expected[] = {{true, 1}, {false, 2}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "first F12" : "second F12");
        const json& d = dumps[i];
        EXPECT_EQ(dumpedSelf(d, "/UI/CreditObject"), expected[i].credits);
        EXPECT_EQ(dumpedClones(d), expected[i].clones);
        // Hiding the credits does not bring a scene back, so no slot is active after either press.
        EXPECT_TRUE(dumpedActiveSlots(d).empty());
        EXPECT_TRUE(dumpedSelf(d, "/UI/Menu"));
        for (const char* closed : {"/UI/Simulations", "/UI/Weather", "/UI/Settings", "/UI/Clock",
                                   "/UI/Timer1", "/UI/Timer2", "/Menu/Meditate"}) {
            EXPECT_FALSE(dumpedSelf(d, closed)) << closed;
        }
    }
}

} // namespace
} // namespace nh
