#include "platform/device/OutputFade.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nh {
namespace {

TEST(OutputFade, TheCurveFallsSmoothlyFromFullToExactSilence) {
    EXPECT_FLOAT_EQ(OutputFade::curve(0), 1);
    EXPECT_FLOAT_EQ(OutputFade::curve(1), 0);
    EXPECT_FLOAT_EQ(OutputFade::curve(-3), 1);
    EXPECT_FLOAT_EQ(OutputFade::curve(7), 0);
    // Over a sixty-second fade, 100 ms steps are p steps of 1/600. Down to -60 dB no step
    // falls by more than 1 dB; the level never rises.
    float previous = 1;
    for (int i = 1; i <= 600; ++i) {
        const float level = OutputFade::curve(static_cast<float>(i) / 600.0f);
        ASSERT_LE(level, previous) << i;
        if (level > 1e-3f) {
            EXPECT_LT(20 * std::log10(previous / level), 1.0f) << i;
        }
        previous = level;
    }
}

TEST(OutputFade, ReleaseGlidesBackToFullWithinHalfASecond) {
    OutputFade fade;
    EXPECT_FLOAT_EQ(fade.level(0), 1);
    fade.hold(0.2f);
    EXPECT_FLOAT_EQ(fade.level(100), 0.2f);
    fade.release(10);
    EXPECT_FLOAT_EQ(fade.level(10), 0.2f);
    EXPECT_FLOAT_EQ(fade.level(10.25), 0.6f);
    EXPECT_FLOAT_EQ(fade.level(10.5), 1);
    EXPECT_FLOAT_EQ(fade.level(99), 1);
    fade.release(20); // a second release does not start over
    EXPECT_FLOAT_EQ(fade.level(20), 1);
    fade.hold(0.5f); // a new fader takes over at once
    EXPECT_FLOAT_EQ(fade.level(21), 0.5f);
    fade.hold(3); // held levels stay within 0 to 1
    EXPECT_FLOAT_EQ(fade.level(21), 1);
    fade.hold(0);
    fade.release(30, 4); // after a completed fade: silent a while longer, then the glide
    EXPECT_FLOAT_EQ(fade.level(33.9), 0);
    EXPECT_FLOAT_EQ(fade.level(34.25), 0.5f);
    EXPECT_FLOAT_EQ(fade.level(34.5), 1);
}

} // namespace
} // namespace nh
