#pragma once

#include "platform/audio/synth/blocks/Reverb.h"

namespace nh::audio {

// The feedback-delay reverb run at half the output rate: its tails are damped to a few kilohertz
// anyway, so they lose nothing audible, and the reverb costs half. The input is averaged over
// each pair of samples (a zero at the new Nyquist frequency) and the output interpolated.
class HalfRateReverb {
public:
    void prepare(float sampleRate, float roomScale);
    void setDecay(float t60Seconds, float dampingHz) { reverb_.setDecay(t60Seconds, dampingHz); }
    void reset();
    void process(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    Reverb reverb_;
    bool odd_ = false;
    float heldLeft_ = 0.0f, heldRight_ = 0.0f;
    float lastLeft_ = 0.0f, lastRight_ = 0.0f;
    float aheadLeft_ = 0.0f, aheadRight_ = 0.0f;
};

} // namespace nh::audio
