#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

namespace nh::audio {

// An airliner cabin: broadband roar peaking at 100-300 Hz, air-conditioning hiss and two engine
// tones a fraction of a hertz apart, beating slowly; the engines never hold exactly the same
// settings, so the beat quickens and slows over tens of seconds.
class PlaneGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    Pcg32 random_;
    ColouredNoise roarNoiseLeft_, roarNoiseRight_, hissNoise_;
    StereoBiquad roarPeak_, roarLow_;
    Biquad hissFilter_;
    float enginePhaseA_ = 0.0f;
    float enginePhaseB_ = 0.0f;
    float engineHzA_ = 110.0f;
    float engineHzB_ = 111.0f;
    SlowDrift beatDrift_;
};

} // namespace nh::audio
