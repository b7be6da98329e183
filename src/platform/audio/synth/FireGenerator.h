#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/BurstBank.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/PoissonClock.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

#include <array>

namespace nh::audio {

// A camp fire: the low roar of burning gas that laps with the flames, a hiss whose level follows
// a slow noise to the fourth power, and over both the sharp crackles of bursting wood cells and
// the deeper pops of sap pockets, in Poisson clusters well above the bed. Left and right draw
// their own noise, so the fire is as wide as it is in front of you.
class FireGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    struct Side {
        ColouredNoise roarNoise, hissNoise;
        Biquad roarLow, roarHigh, hissFilter, crackleTone;
    };
    void crackle();

    Pcg32 random_;
    std::array<Side, 2> sides_;
    SlowDrift hissDrift_, lapDrift_, flareDrift_;
    float hissGain_ = 0.0f;
    float roarGain_ = 0.0f;
    PoissonClock clusters_;
    int pendingCrackles_ = 0;
    float samplesToCrackle_ = 0.0f;
    BurstBank crackles_;
};

} // namespace nh::audio
