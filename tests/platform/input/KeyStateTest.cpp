/*
 * Checks that KeyState tells physical keys from buttons and copes with codes it has no place for.
 */
#include "platform/input/KeyState.h"

#include <gtest/gtest.h>

namespace nh {
namespace {

TEST(KeyState, PhysicalKeysReachBothQueriesButtonsOnlyTheAnySourceQuery) {
    KeyState keys;
    keys.pressPhysical(27);
    keys.pressButton(9);
    EXPECT_TRUE(keys.pressed(27));
    EXPECT_TRUE(keys.physicalPressed(27));
    EXPECT_TRUE(keys.pressed(9));
    EXPECT_FALSE(keys.physicalPressed(9));
}

TEST(KeyState, CodesOutsideTheTableAreNeverPressed) {
    KeyState keys;
    keys.pressPhysical(-1);
    keys.pressButton(100000);
    // Both presses were dropped, not moved to the nearest valid code, which would have left a key
    // pressed.
    EXPECT_TRUE(keys.empty());
    EXPECT_FALSE(keys.pressed(-1));
    EXPECT_FALSE(keys.pressed(100000));
}

} // namespace
} // namespace nh
