#include "platform/audio/synth/blocks/HalfBandLowpass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace nh::audio::testing {
namespace {

// Gain (dB) of a steady tone through the filter, fed in uneven chunks so that the carried
// history and the dropped tail of each group of four are exercised.
double toneGainDb(double frequency) {
    constexpr double kRate = 48000.0;
    HalfBandLowpass filter;
    double inPower = 0.0;
    double outPower = 0.0;
    std::size_t n = 0;
    for (int chunk = 0; chunk < 3000; ++chunk) {
        std::vector<float> samples(1 + chunk % 32);
        for (float& sample : samples) {
            sample = static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * n++ / kRate));
        }
        std::vector<float> in = samples;
        filter.process(samples.data(), samples.size());
        if (chunk >= 100) { // past the filter's start
            for (std::size_t i = 0; i < samples.size(); ++i) {
                inPower += in[i] * in[i];
                outPower += samples[i] * samples[i];
            }
        }
    }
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
