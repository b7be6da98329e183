#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

namespace nh::audio {

// A desk fan: five blades at about 1250 rpm pass the grille 104 times a second. The blade-pass
// tone is heard through its harmonics (the 2nd to 6th, 200-630 Hz, where a small fan radiates
// best); a grille resonance a couple of hertz off the third harmonic beats with it 1-4 times a
// second. Turbulence noise, modulated at the blade rate, fills the band; the speed wobbles
// slowly. Nothing sits below 100 Hz.
class FanGenerator final : public Generator {
public:
    static constexpr float kBlades = 5.0f;
    static constexpr float kRpm = 1250.0f;

protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    Pcg32 random_;
    ColouredNoise noiseLeft_, noiseRight_;
    Biquad turbulenceLeft_, turbulenceRight_, lowCutLeft_, lowCutRight_;
    SlowDrift wobble_, beatDrift_;
    float bladeIncrement_ = 0.0f;
    float resonanceIncrement_ = 0.0f;
    float bladePhase_ = 0.0f;
    float resonancePhase_ = 0.0f;
};

} // namespace nh::audio
