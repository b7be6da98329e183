#include "platform/audio/Rendering.h"
#include "platform/audio/synth/GeneratorFactory.h"
#include "platform/audio/synth/SeaGenerator.h"
#include "platform/audio/synth/blocks/Biquad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace nh::audio::testing {
namespace {

// Level in dB of the mono mix, optionally band-limited, in consecutive windows.
std::vector<double> windowLevels(const std::vector<float>& stereo, double windowSeconds,
                                 float lowpassHz = 0.0f) {
    Biquad filter;
    if (lowpassHz > 0.0f) {
        filter.setLowpass(lowpassHz, 0.7f, kRate);
    }
    const std::size_t window = framesOf(windowSeconds);
    std::vector<double> levels;
    double energy = 0.0;
    for (std::size_t i = 0; i < stereo.size() / 2; ++i) {
        float mono = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
        if (lowpassHz > 0.0f) {
            mono = filter.process(mono);
        }
        energy += static_cast<double>(mono) * mono;
        if ((i + 1) % window == 0) {
            levels.push_back(10.0 * std::log10(energy / static_cast<double>(window) + 1e-20));
            energy = 0.0;
        }
    }
    return levels;
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// Bursts: windows standing `riseDb` above the median that start at least `gapSeconds` after the
// previous burst began.
int countBursts(const std::vector<double>& levels, double windowSeconds, double riseDb,
                double gapSeconds) {
    const double threshold = percentile(levels, 0.5) + riseDb;
    int bursts = 0;
    double lastStart = -1e9;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double time = static_cast<double>(i) * windowSeconds;
        if (levels[i] > threshold && time - lastStart >= gapSeconds) {
            ++bursts;
            lastStart = time;
        }
    }
    return bursts;
}

std::vector<float> renderKind(std::string_view kind, float intensity, double seconds) {
    auto generator = makeGenerator(kind, intensity, 9);
    return render(*generator, framesOf(seconds), 4096);
}

// Waves break every 6-14 s: over three minutes, between 180/14 and 180/6 breaks.
TEST(WeatherModelTest, SurfBreaksOnceEachWaveCycle) {
    const auto levels = windowLevels(renderKind("sea", 0.5f, 180.0), 0.25);
    const int breaks = countBursts(levels, 0.25, 6.0, 4.0);
    EXPECT_GE(breaks, static_cast<int>(180.0f / SeaGenerator::kLongestCycle));
    EXPECT_LE(breaks, static_cast<int>(180.0f / SeaGenerator::kShortestCycle));
}

// Wind gusts swing the level from second to second at every strength; faster air moves the
// rush up the spectrum, so a gale has less of its energy below 1 kHz than a breeze.
TEST(WeatherModelTest, WindGustsAndSpeedShapeTheSound) {
    std::vector<double> lowShares;
    for (const float strength : {0.15f, 0.9f}) {
        const auto stereo = renderKind("wind", strength, 120.0);
        const auto levels = windowLevels(stereo, 1.0);
        EXPECT_GT(percentile(levels, 0.9) - percentile(levels, 0.1), 4.0) << strength;
        lowShares.push_back(windowLevels(stereo, 120.0, 1000.0f)[0] -
                            windowLevels(stereo, 120.0)[0]);
    }
    EXPECT_LT(lowShares[1], lowShares[0]);
}

// Light rain is a patter of distinct drops, heavy rain a dense, fuller wash: the peaks stand
// further above the level in drizzle, and the share of energy below 1 kHz grows with the rate.
TEST(WeatherModelTest, RainStrengthsDifferAsRainfallRateDoes) {
    std::vector<double> crests;
    std::vector<double> lowShares;
    for (const float strength : {0.15f, 0.5f, 0.9f}) {
        const auto stereo = renderKind("rain", strength, 30.0);
        const auto full = windowLevels(stereo, 30.0);
        const auto low = windowLevels(stereo, 30.0, 1000.0f);
        float peak = 0.0f;
        for (const float sample : stereo) {
            peak = std::max(peak, std::fabs(sample));
        }
        crests.push_back(20.0 * std::log10(peak) - full[0]);
        lowShares.push_back(low[0] - full[0]);
    }
    EXPECT_GT(crests[0], crests[1]);
    EXPECT_GT(crests[1], crests[2]);
    EXPECT_LT(lowShares[0], lowShares[1]);
    EXPECT_LT(lowShares[1], lowShares[2]);
}

// A storm brings thunder at random intervals: low rolls rising well above the rain's rumble.
TEST(WeatherModelTest, StormRainHasThunderAtRandomIntervals) {
    const auto levels = windowLevels(renderKind("rain", 0.9f, 180.0), 0.5, 150.0f);
    const int rolls = countBursts(levels, 0.5, 6.0, 5.0);
    EXPECT_GE(rolls, 3);
    const auto drizzle = windowLevels(renderKind("rain", 0.15f, 180.0), 0.5, 150.0f);
    EXPECT_EQ(countBursts(drizzle, 0.5, 6.0, 5.0), 0) << "no thunder in a drizzle";
}

} // namespace
} // namespace nh::audio::testing
