#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/OnePole.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

#include <array>

namespace nh::audio {

// Inside a car on a motorway: tyre noise, wind hiss and the firing harmonics of a four-cylinder
// engine with slight rpm jitter, all through the cabin's low-pass.
class CarGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    static constexpr std::size_t kHarmonics = 4;

    Pcg32 random_;
    ColouredNoise tyreNoiseLeft_, tyreNoiseRight_, windNoise_, roadNoise_;
    Biquad tyreHighLeft_, tyreHighRight_, tyreLowLeft_, tyreLowRight_, windFilter_, roadFilter_;
    SlowDrift rpmDrift_, roadDrift_, windDrift_;
    float firingIncrement_ = 0.0f;
    float firingPhase_ = 0.0f;
    float tyreGain_ = 0.0f;
    float windGain_ = 0.0f;
    OnePole cabinLeft_, cabinRight_;
};

} // namespace nh::audio
