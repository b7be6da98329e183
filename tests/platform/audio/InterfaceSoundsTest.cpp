/*
 * Checks the three short interface sounds as raw buffers and as clips played through an
 * instantiated player. The first test looks at length, edges and peak, the second at the direction
 * of the pop's pitch, and the third at loudness relative to kLoudnessTargetLufs. Each test builds
 * its own InterfaceSounds and reads interleaved stereo at 48 kHz.
 */
#include "platform/audio/InterfaceSounds.h"
#include "platform/audio/SignalAnalysis.h"
#include "platform/audio/synth/GainTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace nh::audio {
namespace {

using testing::measureLoudness;

struct SoundCase {
    const char* name;
    float minSeconds;
    float maxSeconds;
};

// Each sound has its length, starts and ends at silence, and stays well below full scale.
TEST(InterfaceSoundsTest, ShortCleanAndModest) {
    const InterfaceSounds sounds;
    for (const SoundCase& sound :
         {SoundCase{"click", 0.002f, 0.005f}, SoundCase{"pop", 0.029f, 0.031f},
          SoundCase{"chime", 0.3f, 1.0f}}) {
        const AudioClip clip = sounds.clip(sound.name);
        ASSERT_TRUE(clip.isBuffer()) << sound.name;
        const auto player = clip.instantiate(48000.0f, 0);
        // One second is the longest length any case allows, so a single render call must bring
        // each player to its end.
        std::vector<float> out(2 * 48000);
        player->render(out.data(), 48000);
        EXPECT_TRUE(player->finished());
        // The name is a C string; wrapping the literal in std::string compares the characters
        // instead of the pointers.
        const auto buffer = sound.name == std::string("click") ? sounds.click()
                            : sound.name == std::string("pop") ? sounds.pop()
                                                               : sounds.chime();
        EXPECT_GE(buffer->seconds(), sound.minSeconds) << sound.name;
        EXPECT_LE(buffer->seconds(), sound.maxSeconds) << sound.name;
        const auto& samples = buffer->interleaved;
        EXPECT_LT(std::fabs(samples.front()), 1e-3f) << sound.name;
        EXPECT_LT(std::fabs(samples.back()), 1e-3f) << sound.name;
        // The comparison is by magnitude but the element keeps its sign, hence the outer fabs: of
        // -0.3 and 0.2 it picks -0.3 and yields 0.3.
        const float peak =
            std::fabs(*std::max_element(samples.begin(), samples.end(), [](float a, float b) {
                return std::fabs(a) < std::fabs(b);
            }));
        EXPECT_GT(peak, 0.05f) << sound.name;
        EXPECT_LT(peak, 0.5f) << sound.name;
    }
    EXPECT_TRUE(sounds.clip("bang").empty());
}

// The pop falls from 400 to 150 Hz: count zero crossings in its first and last quarter.
TEST(InterfaceSoundsTest, PopFallsInPitch) {
    const InterfaceSounds sounds;
    const auto& samples = sounds.pop()->interleaved;
    const std::size_t frames = samples.size() / 2;
    auto crossings = [&](std::size_t from, std::size_t to) {
        int count = 0;
        for (std::size_t i = from + 1; i < to; ++i) {
            // Looks at the left channel only and counts a change of sign between neighbouring
            // frames; zero counts as positive.
            count += (samples[2 * (i - 1)] < 0.0f) != (samples[2 * i] < 0.0f) ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(crossings(0, frames / 4), crossings(3 * frames / 4, frames));
}

// Over the 400 ms after it starts, each sound sits 6-10 dB under the scenes' common loudness.
TEST(InterfaceSoundsTest, SitBelowTheSceneLevel) {
    const InterfaceSounds sounds;
    for (const auto& buffer : {sounds.click(), sounds.pop(), sounds.chime()}) {
        // 19200 frames are 400 ms, the length of one loudness measuring block. A shorter sound is
        // padded with silence and a longer one is cut, so all three are averaged over the same
        // time.
        std::vector<float> window(2 * 19200, 0.0f);
        std::copy_n(buffer->interleaved.begin(),
                    std::min(buffer->interleaved.size(), window.size()), window.begin());
        const double lufs = measureLoudness(window, 48000.0f).integratedLufs;
        EXPECT_LE(lufs, kLoudnessTargetLufs - 6.0) << buffer->seconds() << " s sound";
        EXPECT_GE(lufs, kLoudnessTargetLufs - 10.0) << buffer->seconds() << " s sound";
    }
}

} // namespace
} // namespace nh::audio
