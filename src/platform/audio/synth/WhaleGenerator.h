#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/HalfRateReverb.h"
#include "platform/audio/synth/blocks/Panner.h"

namespace nh::audio {

// Whale song: slow gliding 220-650 Hz calls, often pulsed into a burr, with vibrato and harmonics
// through a formant, in a long underwater reverb over a low hum.
class WhaleGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    void startCall();
    float renderCall();

    Pcg32 random_;
    Biquad formant_, humFilter_, waterLeft_, waterRight_;
    ColouredNoise humNoise_;
    HalfRateReverb ocean_;
    Panner panner_;
    float fromHz_ = 200.0f;
    float toHz_ = 300.0f;
    float callSeconds_ = 2.0f;
    float callGain_ = 0.1f;
    float t_ = 0.0f;
    float phase_ = 0.0f;
    float vibratoPhase_ = 0.0f;
    float roughPhase_ = 0.0f;
    float glideHz_ = 200.0f;
    std::uint32_t glideCounter_ = 0;
    float roughHz_ = 30.0f;
    float roughDepth_ = 0.5f;
    bool calling_ = false;
    float samplesWaiting_ = 0.0f;
};

} // namespace nh::audio
