#include "platform/audio/BandAnalysis.h"
#include "platform/audio/Rendering.h"
#include "platform/audio/SignalAnalysis.h"
#include "platform/audio/synth/GeneratorFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace nh::audio::testing {
namespace {

double energy(const std::vector<float>& mono) {
    double sum = 0.0;
    for (const float sample : mono) {
        sum += static_cast<double>(sample) * sample;
    }
    return sum;
}

// Crickets sing where real ones do: nearly all the song lies between 3 and 5 kHz, and it comes
// in chirps of pulses (the band's level swings far between pulses and gaps), not as a steady tone.
TEST(CricketsGeneratorTest, PulsedChirpsOfAThreeToFiveKilohertzCarrier) {
    auto generator = makeGenerator("crickets", 0.5f, 5);
    const std::vector<float> mono = channel(render(*generator, framesOf(15.0), 1024), 0);
    const std::vector<float> song =
        bandPassed(mono, 1600.0f, 8000.0f); // gentle skirts: the edges sit well outside 3-5 kHz
    EXPECT_GT(energy(song) / energy(bandPassed(mono, 100.0f, 0.0f)), 0.7);

    std::vector<double> levels = blockLevelsDb(song, framesOf(0.002));
    std::sort(levels.begin(), levels.end());
    const double loud = levels[levels.size() * 9 / 10];
    const double quiet = levels[levels.size() / 10];
    EXPECT_GT(loud - quiet, 12.0);
}

} // namespace
} // namespace nh::audio::testing
