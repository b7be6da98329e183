#include "platform/audio/BandAnalysis.h"
#include "platform/audio/Rendering.h"
#include "platform/audio/SignalAnalysis.h"
#include "platform/audio/synth/GeneratorFactory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nh::audio::testing {
namespace {

// Crackles are sharp and loud above a soft bed: in the treble the loudest 2 ms stand far above
// the typical level, and they come as bursts several times a second, as in a real fire.
TEST(FireGeneratorTest, CracklesStandFarAboveTheBed) {
    auto generator = makeGenerator("fire", 0.5f, 3);
    const std::vector<float> treble =
        bandPassed(channel(render(*generator, framesOf(30.0), 1024), 0), 1500.0f, 6400.0f);
    std::vector<double> levels = blockLevelsDb(treble, framesOf(0.002));
    std::sort(levels.begin(), levels.end());
    EXPECT_GT(levels[levels.size() * 998 / 1000] - levels[levels.size() / 2], 20.0);
    const double perSecond = static_cast<double>(onsetTimes(treble, 6.0, 0.03).size()) / 30.0;
    EXPECT_GT(perSecond, 3.0);
    EXPECT_LT(perSecond, 15.0);
}

} // namespace
} // namespace nh::audio::testing
