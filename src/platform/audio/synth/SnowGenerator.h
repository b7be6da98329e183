#pragma once

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/BurstBank.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/GustingWind.h"
#include "platform/audio/synth/PoissonClock.h"

namespace nh::audio {

// Snowfall is near silent: muffled wind and sparse ice ticks; a blizzard adds a gale and the hiss
// of driven snow that swells with the gusts.
class SnowGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    Pcg32 random_;
    GustingWind wind_;
    PoissonClock ticks_;
    BurstBank ice_;
    ColouredNoise hissNoiseLeft_, hissNoiseRight_;
    Biquad hissLeft_, hissRight_;
    float hissGain_ = 0.0f;
    float tickGain_ = 0.0f;
};

} // namespace nh::audio
