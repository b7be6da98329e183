#include "platform/audio/synth/LeveledGenerator.h"
#include "platform/audio/Rendering.h"
#include "platform/audio/synth/GainTable.h"
#include "platform/audio/synth/blocks/Decibels.h"
#include "platform/audio/synth/blocks/Pcg32.h"

#include <ebur128.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace nh::audio::testing {
namespace {

// White noise at the target loudness that steps by `stepDb` after a minute and, when `swell` is
// set, alternates 5 s loud and 5 s 12 dB quieter, like surf.
class StepNoise final : public Generator {
public:
    StepNoise(float stepDb, bool swell) : step_(dbToGain(stepDb)), swell_(swell) {}

protected:
    void onPrepare() override {}
    void onReset(std::uint64_t seed) override {
        random_.reseed(seed, 1);
        frame_ = 0;
    }
    void onRender(float* out, std::size_t frames) override {
        for (std::size_t i = 0; i < frames; ++i, ++frame_) {
            const double seconds = static_cast<double>(frame_) / kRate;
            float level = seconds < 60.0 ? 0.0604f : 0.0604f * step_;
            if (swell_ && std::fmod(seconds, 10.0) >= 5.0) {
                level *= 0.25f;
            }
            out[2 * i] = level * random_.bipolar();
            out[2 * i + 1] = level * random_.bipolar();
        }
    }

private:
    Pcg32 random_;
    float step_;
    bool swell_;
    std::size_t frame_ = 0;
};

double loudness(const std::vector<float>& stereo, double fromSeconds, double toSeconds) {
    ebur128_state* meter = ebur128_init(2, static_cast<unsigned>(kRate), EBUR128_MODE_I);
    ebur128_add_frames_float(meter, stereo.data() + 2 * framesOf(fromSeconds),
                             framesOf(toSeconds) - framesOf(fromSeconds));
    double lufs = -70.0;
    ebur128_loudness_global(meter, &lufs);
    ebur128_destroy(&meter);
    return lufs;
}

std::vector<float> renderLeveled(float stepDb, bool swell, double seconds) {
    LeveledGenerator generator(std::make_unique<StepNoise>(stepDb, swell), 0.0f);
    generator.prepare(kRate);
    generator.reset(3);
    return render(generator, framesOf(seconds), 480);
}

// A scene that drifts by a couple of dB is brought back to the target within the next minute; a
// much larger fall is met only part way, so a scene that falls silent is never pumped up.
TEST(LeveledGeneratorTest, SlowDriftsAreRiddenBackAndTheCorrectionIsBounded) {
    const double start = loudness(renderLeveled(0.0f, false, 60.0), 0.0, 60.0);
    ASSERT_NEAR(start, kLoudnessTargetLufs, 0.3); // the source itself sits at the target
    struct Case {
        float stepDb;
        double expectedOffset;
    };
    for (const Case& c : {Case{-2.0f, 0.0}, Case{2.0f, 0.0}, Case{-10.0f, -7.0}}) {
        SCOPED_TRACE(c.stepDb);
        const std::vector<float> out = renderLeveled(c.stepDb, false, 240.0);
        EXPECT_NEAR(loudness(out, 0.0, 60.0), kLoudnessTargetLufs, 0.3);
        EXPECT_NEAR(loudness(out, 180.0, 240.0), kLoudnessTargetLufs + c.expectedOffset, 0.3);
    }
}

// Swells of a few seconds are the sound itself: the rider leaves their depth alone.
TEST(LeveledGeneratorTest, SwellsOfAFewSecondsKeepTheirDepth) {
    const std::vector<float> out = renderLeveled(0.0f, true, 180.0);
    for (double t = 120.0; t < 180.0; t += 10.0) {
        const double depth = loudness(out, t + 0.5, t + 4.5) - loudness(out, t + 5.5, t + 9.5);
        EXPECT_NEAR(depth, 12.0, 1.0) << "at " << t << " s";
    }
}

} // namespace
} // namespace nh::audio::testing
