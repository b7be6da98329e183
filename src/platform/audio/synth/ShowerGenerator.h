#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/BurstBank.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/HalfRateReverb.h"
#include "platform/audio/synth/blocks/ModalBank.h"
#include "platform/audio/synth/blocks/OnePole.h"
#include "platform/audio/synth/blocks/PoissonClock.h"

namespace nh::audio {

// A shower: a 2-10 kHz spray with a fast patter, drop impacts on the tray, sparse drain bubbles,
// all in a small tiled room.
class ShowerGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    Pcg32 random_;
    ColouredNoise sprayNoiseLeft_, sprayNoiseRight_;
    Biquad sprayHighLeft_, sprayHighRight_, sprayLowLeft_, sprayLowRight_;
    OnePole patter_;
    float patterTarget_ = 1.0f;
    std::size_t patterTicks_ = 0;
    PoissonClock impactClock_, drainClock_;
    BurstBank impacts_;
    ModalBank drain_;
    HalfRateReverb room_;
};

} // namespace nh::audio
