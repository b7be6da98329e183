#pragma once

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/BurstBank.h"
#include "platform/audio/synth/ColouredNoise.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/OnePole.h"
#include "platform/audio/synth/PoissonClock.h"
#include "platform/audio/synth/SlowDrift.h"

namespace nh::audio {

// A camp fire: hiss shaped by a slow noise to the fourth power, clustered crackles through random
// resonances with a few lower pops, and a low saturated lapping of the flames.
class FireGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    void crackle();

    Pcg32 random_;
    ColouredNoise hissNoise_, lapNoise_;
    Biquad hissFilter_, lapFilter_, roarFilter_;
    SlowDrift hissDrift_;
    float hissGain_ = 0.0f;
    PoissonClock clusters_;
    int pendingCrackles_ = 0;
    float samplesToCrackle_ = 0.0f;
    BurstBank crackles_;
};

} // namespace nh::audio
