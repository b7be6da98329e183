/*
 * Renders a minute of each noise colour, splits it into channels and compares the fitted spectrum
 * slope with the value in its ColourCase. The parameter carries both the factory's kind and the
 * expected slope, so another colour needs only another case.
 */
#include "platform/audio/Rendering.h"
#include "platform/audio/SignalAnalysis.h"
#include "platform/audio/synth/GeneratorFactory.h"

#include <gtest/gtest.h>

#include <string_view>

namespace nh::audio::testing {
namespace {

struct ColourCase {
    std::string_view kind;
    double slope;
};

class NoiseColourTest : public ::testing::TestWithParam<ColourCase> {};

// Welch spectrum of 60 s between 100 Hz and 8 kHz: the slopes of the exact colours.
TEST_P(NoiseColourTest, SpectrumFallsAtTheColoursSlope) {
    auto generator = makeGenerator(GetParam().kind, 0.5f, 7);
    ASSERT_NE(generator, nullptr);
    const std::vector<float> out = render(*generator, framesOf(60.0), 4096);
    for (std::size_t side = 0; side < 2; ++side) {
        const SpectrumSlope slope = spectrumSlope(channel(out, side), kRate, 100.0, 8000.0);
        // Power falling as 1/f loses 10 * log10(2) = 3.01 dB per octave, and as 1/f² twice that.
        // The flat case gets the tighter tolerance.
        EXPECT_NEAR(slope.dbPerOctave, GetParam().slope, GetParam().slope == 0.0 ? 0.3 : 0.5)
            << GetParam().kind;
        EXPECT_LE(slope.rippleDb, 1.0) << GetParam().kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, NoiseColourTest,
                         ::testing::Values(ColourCase{"white", 0.0}, ColourCase{"pink", -3.01},
                                           ColourCase{"brown", -6.02}),
                         [](const auto& info) { return std::string(info.param.kind); });

} // namespace
} // namespace nh::audio::testing
