/*
 * Puts every kind that generatorKinds() lists through two shared checks, one comparing renders
 * sample by sample and one pushing the intensity out of range, then asks the factory for names it
 * knows and names it doesn't. Each check builds its own generators with makeGenerator and collects
 * interleaved stereo through the render helper, so no state passes between checks.
 */
#include "platform/audio/Rendering.h"
#include "platform/audio/synth/GeneratorFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace nh::audio::testing {
namespace {

class GeneratorKindTest : public ::testing::TestWithParam<std::string_view> {};

// The same seed gives the same bits however the output is cut into blocks; another seed differs.
TEST_P(GeneratorKindTest, DeterministicAndIndependentOfBlockSize) {
    const std::size_t frames = framesOf(0.75);
    auto reference = makeGenerator(GetParam(), 0.6f, 11);
    ASSERT_NE(reference, nullptr);
    const std::vector<float> expected = render(*reference, frames, 256);
    // The 36000 frames don't divide evenly by 97 or 4096, so those runs also end on a short block:
    // 371 blocks of 97 leave 13 frames.
    for (const std::size_t block : {1u, 97u, 4096u}) {
        auto generator = makeGenerator(GetParam(), 0.6f, 11);
        EXPECT_EQ(render(*generator, frames, block), expected) << "block " << block;
    }
    auto reseeded = makeGenerator(GetParam(), 0.6f, 11);
    // Moves the state on by 1000 frames so that reset(11) has something to undo. The temporary
    // vector lives until the end of this statement, so its pointer stays valid for the call.
    reseeded->render(std::vector<float>(2 * 1000).data(), 1000);
    reseeded->reset(11);
    EXPECT_EQ(render(*reseeded, frames, 256), expected) << "after reset";

    // Sparse scenes may be silent in their first second: compare a longer stretch.
    auto first = makeGenerator(GetParam(), 0.6f, 1);
    auto second = makeGenerator(GetParam(), 0.6f, 2);
    EXPECT_NE(render(*first, framesOf(12.0), 4096), render(*second, framesOf(12.0), 4096));
}

// Out-of-range and non-finite strengths are clamped; the output stays finite and bounded.
TEST_P(GeneratorKindTest, FiniteAtExtremeSettings) {
    for (const float intensity : {-5.0f, 7.0f, std::numeric_limits<float>::quiet_NaN()}) {
        auto generator = makeGenerator(GetParam(), intensity, 3);
        const std::vector<float> out = render(*generator, framesOf(20.0), 4096);
        float peak = 0.0f;
        for (const float sample : out) {
            // Has to come before the max: std::max(peak, NaN) returns peak, so a NaN would
            // otherwise go unnoticed.
            ASSERT_TRUE(std::isfinite(sample)) << "intensity " << intensity;
            peak = std::max(peak, std::fabs(sample));
        }
        EXPECT_LT(peak, 8.0f) << "intensity " << intensity;
        generator->setIntensity(-1e30f);
        for (const float sample : render(*generator, framesOf(1.0), 4096)) {
            ASSERT_TRUE(std::isfinite(sample));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, GeneratorKindTest,
                         ::testing::ValuesIn(generatorKinds().begin(), generatorKinds().end()),
                         [](const auto& info) { return std::string(info.param); });

TEST(GeneratorFactoryTest, UnknownKindGivesNothing) {
    EXPECT_EQ(makeGenerator("", 0.5f, 1), nullptr);
    EXPECT_EQ(makeGenerator("Rain", 0.5f, 1), nullptr);
    for (const std::string_view kind :
         {"rain", "snow", "wind", "hail", "thunder", "waves", "music", "shower"}) {
        EXPECT_NE(makeGenerator(kind, 0.5f, 1), nullptr) << kind;
    }
}

} // namespace
} // namespace nh::audio::testing
