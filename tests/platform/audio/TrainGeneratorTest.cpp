#include "platform/audio/BandAnalysis.h"
#include "platform/audio/Rendering.h"
#include "platform/audio/SignalAnalysis.h"
#include "platform/audio/synth/GeneratorFactory.h"

#include <gtest/gtest.h>

namespace nh::audio::testing {
namespace {

// The wheels knock at the rail joints: at 25 m/s a rail of about 25 m passes every second, and each
// joint is struck by the two axles of the near bogie 0.1 s apart, then by the far bogie's pair, so
// the knocks come four a second, half of them 0.1 s after the one before.
TEST(TrainGeneratorTest, WheelsKnockInAxlePairsTwicePerRail) {
    auto generator = makeGenerator("train", 0.5f, 9);
    const std::vector<float> mono = channel(render(*generator, framesOf(30.0), 1024), 0);
    const std::vector<double> knocks = onsetTimes(bandPassed(mono, 1500.0f, 4000.0f), 6.0, 0.05);
    ASSERT_GT(knocks.size(), 10u);
    const double perSecond =
        static_cast<double>(knocks.size() - 1) / (knocks.back() - knocks.front());
    EXPECT_NEAR(perSecond, 4.0, 0.8); // the weakest knocks hide in the rumble
    std::size_t pairs = 0;
    for (std::size_t i = 1; i < knocks.size(); ++i) {
        const double gap = knocks[i] - knocks[i - 1];
        pairs += gap > 0.08 && gap < 0.12 ? 1 : 0;
    }
    EXPECT_GT(static_cast<double>(pairs) / static_cast<double>(knocks.size() - 1), 0.35);
}

} // namespace
} // namespace nh::audio::testing
