#pragma once

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/ColouredNoise.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/SlowDrift.h"

namespace nh::audio {

// A desk fan: the blade-pass tone (blades x rpm / 60, about 60 Hz) with harmonics, turbulence
// modulated at the blade rate, a faint motor hum and a slow wobble of the speed.
class FanGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    Pcg32 random_;
    ColouredNoise noiseLeft_, noiseRight_;
    Biquad turbulenceLeft_, turbulenceRight_;
    SlowDrift wobble_;
    float bladeIncrement_ = 0.0f;
    float bladePhase_ = 0.0f;
    float humPhase_ = 0.0f;
};

} // namespace nh::audio
