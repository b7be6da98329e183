#include "platform/audio/synth/blocks/HalfBandLowpass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace nh::audio::testing {
namespace {

// Gain (dB) of a steady tone through the filter on the left channel (the right one carries
// silence, which must stay silent), fed in uneven chunks so that the carried history and the
// dropped tail of each group of four are exercised.
double toneGainDb(double frequency) {
    constexpr double kRate = 48000.0;
    HalfBandLowpass filter;
    double inPower = 0.0;
    double outPower = 0.0;
    double crossPower = 0.0;
    std::size_t n = 0;
    for (int chunk = 0; chunk < 3000; ++chunk) {
        std::vector<float> frames(2 * (1 + chunk % 32), 0.0f);
        for (std::size_t i = 0; i < frames.size(); i += 2) {
            frames[i] =
                static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * n++ / kRate));
        }
        const std::vector<float> in = frames;
        filter.process(frames.data(), frames.size() / 2);
        if (chunk >= 100) { // past the filter's start
            for (std::size_t i = 0; i < frames.size(); i += 2) {
                inPower += in[i] * in[i];
                outPower += frames[i] * frames[i];
                crossPower += frames[i + 1] * frames[i + 1];
            }
        }
    }
    EXPECT_EQ(crossPower, 0.0);
    return 10.0 * std::log10(outPower / inPower);
}

TEST(HalfBandLowpassTest, PassesTheVoicesAndTakesTheirImagesOut) {
    for (const double passed : {100.0, 2000.0, 4600.0, 7000.0}) {
        EXPECT_NEAR(toneGainDb(passed), 0.0, 0.1) << passed;
    }
    EXPECT_NEAR(toneGainDb(12000.0), -6.02, 0.1);
    for (const double image : {19000.0, 19400.0, 20500.0, 23000.0}) {
        EXPECT_LT(toneGainDb(image), -60.0) << image;
    }
}

} // namespace
} // namespace nh::audio::testing
