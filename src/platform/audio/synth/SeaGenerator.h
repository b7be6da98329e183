#pragma once

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/ColouredNoise.h"
#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/Panner.h"

#include <array>

namespace nh::audio {

// Sea waves: three wave voices with 6-12 s periods. Each swells (the noise opens from 300 Hz to
// 4 kHz as it builds), crashes, and drains back as a hiss; a brown swell moves below 120 Hz.
class SeaGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    struct Wave {
        float phase = 0.0f;
        float increment = 0.0f;
        float build = 0.0f;
        float backwash = 0.0f;
        bool crashed = false;
        Panner panner;
        Biquad body, crashBand, hiss;
        Envelope crash;
    };
    void startWave(Wave& wave);

    Pcg32 random_;
    std::array<Wave, 3> waves_;
    ColouredNoise pink_, white_, brown_;
    Biquad swellFilter_;
    float swellGain_ = 0.0f;
};

} // namespace nh::audio
