#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/WindLayer.h"
#include "platform/audio/synth/blocks/BurstBank.h"
#include "platform/audio/synth/blocks/PoissonClock.h"

namespace nh::audio {

// Dry leaves in a breeze. Each gust sets thousands of leaf edges ticking against each other: the
// rustle is a Poisson stream of sub-millisecond ticks (1.5-7 kHz) whose rate and level follow the
// gust, so it swells and dies with the wind. Now and then a burst of crunchier ticks, and under
// it all the breeze itself.
class LeavesGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    Pcg32 random_;
    WindLayer breeze_;
    PoissonClock rustleClock_;
    float rustleLevel_ = 0.0f;
    BurstBank ticks_;
    PoissonClock crunchClock_;
    int crunchesLeft_ = 0;
    float samplesToCrunch_ = 0.0f;
    BurstBank crunches_;
};

} // namespace nh::audio
