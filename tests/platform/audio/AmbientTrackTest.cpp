#include "platform/audio/synth/AmbientTrack.h"
#include "platform/audio/BandAnalysis.h"
#include "platform/audio/Rendering.h"
#include "platform/audio/SignalAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace nh::audio::testing {
namespace {

constexpr float kControlRate = kRate / 32.0f;

std::vector<float> renderTrack(std::uint64_t seed, int tonic, double seconds) {
    AmbientTrack track;
    track.prepare(kRate, kControlRate);
    track.start(seed, tonic);
    std::vector<float> out(2 * framesOf(seconds));
    for (std::size_t frame = 0; frame < out.size() / 2; ++frame) {
        if (frame % 32 == 0) {
            track.control();
        }
        track.process(out[2 * frame], out[2 * frame + 1]);
    }
    return out;
}

// The drone breathes rather than throbs: below 150 Hz (root and its partner) its level, in 100 ms
// steps, swings by less than 3 dB over a minute.
TEST(AmbientTrackTest, DroneSwingsLessThanThreeDecibels) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        const auto drone = bandPassed(channel(renderTrack(seed, 2, 70.0), 0), 0.0f, 150.0f);
        const std::vector<double> levels = blockLevelsDb(
            std::vector<float>(drone.begin() + framesOf(10.0), drone.end()), framesOf(0.1));
        const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
        EXPECT_LT(*loudest - *quietest, 3.0) << "seed " << seed;
    }
}

// Pieces of a playlist play at one level, whatever their mode and mix.
TEST(AmbientTrackTest, PiecesAreLevelMatchedWithinOneLoudnessUnit) {
    double quietest = 0.0;
    double loudest = -100.0;
    for (const std::uint64_t seed : {11u, 12u, 13u, 14u}) {
        const double lufs = measureLoudness(renderTrack(seed, 4, 90.0), kRate).integratedLufs;
        quietest = std::min(quietest, lufs);
        loudest = std::max(loudest, lufs);
    }
    EXPECT_LT(loudest - quietest, 1.0);
}

// Every piece on a tonic is its major pentatonic or the relative minor (the same five notes), so
// one piece can follow another without a semitone clash; both modes occur.
TEST(AmbientTrackTest, PiecesOnOneTonicShareTheirNotes) {
    const float tonicHz = 98.0f * std::pow(2.0f, 3.0f / 12.0f);
    int minor = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        AmbientTrack track;
        track.prepare(kRate, kControlRate);
        track.start(seed, 3);
        const float semitones = 12.0f * std::log2(track.rootHz() / tonicHz);
        EXPECT_TRUE(std::fabs(semitones) < 0.01f || std::fabs(semitones + 3.0f) < 0.01f)
            << "seed " << seed << ": " << semitones;
        minor += semitones < -1.0f ? 1 : 0;
    }
    EXPECT_GT(minor, 0);
    EXPECT_LT(minor, 20);
}

} // namespace
} // namespace nh::audio::testing
