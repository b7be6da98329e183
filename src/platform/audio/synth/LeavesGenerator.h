#pragma once

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/BurstBank.h"
#include "platform/audio/synth/ColouredNoise.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/OnePole.h"
#include "platform/audio/synth/PoissonClock.h"
#include "platform/audio/synth/WindLayer.h"

#include <array>

namespace nh::audio {

// Autumn leaves: a breeze, the rustle of leaves (noise gated by a lagged threshold on a slower
// noise, opening with the gusts) and now and then crunchy bursts of dry leaves underfoot.
class LeavesGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    struct Rustle {
        ColouredNoise noise;
        Biquad band;
        OnePole trigger, lag;
    };

    Pcg32 random_;
    WindLayer breeze_;
    std::array<Rustle, 2> rustles_;
    float threshold_ = 0.3f;
    PoissonClock crunchClock_;
    int crunchesLeft_ = 0;
    float samplesToCrunch_ = 0.0f;
    BurstBank crunches_;
};

} // namespace nh::audio
