#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/BurstBank.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/ModalBank.h"

namespace nh::audio {

// A resting heart: S1, a 30-60 Hz thump of ~100 ms, then S2 about 0.3 s later, shorter and
// higher; 50-70 bpm with beat-to-beat variability and a slow respiratory swing.
class HeartbeatGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    void scheduleBeat();
    void sound(float frequency, float level, float decay);

    Pcg32 random_;
    ModalBank thumps_;
    BurstBank valves_; // the closing valves' snap: what a small speaker can carry
    ColouredNoise bodyNoise_;
    Biquad bodyFilter_;
    float samplesToS1_ = 0.0f;
    float samplesToS2_ = -1.0f;
    float beatSeconds_ = 1.0f;
    float breathPhase_ = 0.0f;
    float s2Level_ = 0.7f;
};

} // namespace nh::audio
