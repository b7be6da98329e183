/*
 * Runs the built program on a stored scene and key script and checks the JSON dumps it prints, so
 * the sleep countdown is tested through the command line instead of a driver inside the test.
 */
#include "support/keys/KeysScene.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

using namespace test::keys;

bool anySlotOn(const json& dump) {
    for (const auto& slot : slotNames()) {
        if (dumpedSelf(dump, "/Scenes/" + slot)) {
            return true;
        }
    }
    return false;
}

// One transition clone per firing; K at 2000 s adds the only other one.
TEST(SleepSimulate, F6SwitchesEverySceneOffOnceAt1800SecondsAndNeverAgainWithoutF8) {
    auto dumps =
        simulateFixture("sleep-thirty-minutes", {"--dt", "10", "--frames", "600", "--dump"});
    // 600 frames of 10 s start at 0, so the last is at 599 * 10 = 5990 s. A wrong count stops the
    // test before the dumps are indexed.
    ASSERT_EQ(dumps.size(), 3u);
    const json &before = dumps[0], &at = dumps[1], &end = dumps[2];
    EXPECT_DOUBLE_EQ(before["time"].get<double>(), 1790);
    EXPECT_TRUE(dumpedSelf(before, "/Scenes/Drizzle"));
    EXPECT_EQ(dumpedClones(before), 0);

    EXPECT_DOUBLE_EQ(at["time"].get<double>(), 1800);
    EXPECT_FALSE(anySlotOn(at));
    EXPECT_FALSE(dumpedSelf(at, "/Menu/Meditate"));
    EXPECT_TRUE(dumpedSelf(at, "/Sleep/Screen"));
    EXPECT_EQ(dumpedClones(at), 1);

    EXPECT_DOUBLE_EQ(end["time"].get<double>(), 5990);
    EXPECT_TRUE(dumpedSelf(end, "/Scenes/SeaWaves"));
    EXPECT_EQ(dumpedClones(end), 2);
}

} // namespace
} // namespace nh
