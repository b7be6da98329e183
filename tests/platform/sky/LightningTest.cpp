/*
 * Steps a Lightning at 60 frames a second with a fixed random seed and judges it only by the
 * brightness read after each advance. One test turns that brightness into stroke start times and
 * bounds the gaps between them. The other follows a single run frame by frame to bound the peak
 * and the change per frame.
 */
#include "platform/sky/Lightning.h"
#include "platform/scene/Random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace nh {
namespace {

// The moments strokes start, over an hour at 60 frames a second.
std::vector<double> strokeTimes(Lightning& lightning, Random& random, double seconds) {
    std::vector<double> starts;
    const float dt = 1.0f / 60.0f;
    float before = 0.0f;
    bool rising = false;
    for (double t = 0; t < seconds; t += dt) {
        lightning.advance(dt, random);
        const float now = lightning.brightness();
        // A start is a frame that leaves exact zero, so a stroke that flickers without reaching
        // zero counts once.
        if (!rising && before == 0.0f && now > 0.0f) {
            starts.push_back(t);
        }
        rising = now > 0.0f;
        before = now;
    }
    return starts;
}

TEST(Lightning, StrokesComeAtIrregularWaitsBetweenEightAndFortySeconds) {
    Lightning lightning;
    Random random(11);
    const std::vector<double> starts = strokeTimes(lightning, random, 3600);
    // Waits of 8 to 40 s allow about 90 to 450 strokes an hour. The lower bound also keeps waits
    // non-empty, which the dereferences of minmax_element below need.
    ASSERT_GT(starts.size(), 60u);
    ASSERT_LT(starts.size(), 450u);
    std::vector<double> waits;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        waits.push_back(starts[i] - starts[i - 1]);
    }
    const auto [shortest, longest] = std::minmax_element(waits.begin(), waits.end());
    // Starts are seen only on frame boundaries; 0.05 s is three frames of slack.
    EXPECT_GE(*shortest, Lightning::shortestWait - 0.05);
    EXPECT_LE(*longest, Lightning::longestWait + 0.05);
    EXPECT_GT(*longest - *shortest, 15.0) << "not one fixed interval";
}

TEST(Lightning, AStrokeRisesAndFallsWithoutJumpingBetweenFrames) {
    Lightning lightning;
    Random random(3);
    float before = 0.0f;
    float peak = 0.0f;
    float largestStep = 0.0f;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        lightning.advance(1.0f / 60.0f, random);
        const float now = lightning.brightness();
        largestStep = std::max(largestStep, std::abs(now - before));
        peak = std::max(peak, now);
        before = now;
    }
    EXPECT_GT(peak, 0.9f);
    EXPECT_LE(peak, 1.0f);
    // With steps under 0.45, a peak above 0.9 takes at least three frames to reach.
    EXPECT_LT(largestStep, 0.45f) << "the sheet brightens over a few frames, not in one";
}

} // namespace
} // namespace nh
