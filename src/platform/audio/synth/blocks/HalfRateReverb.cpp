/*
 * Wraps a reverb so that it steps once per two calls: the first call of a pair stores its input,
 * the second feeds the reverb.
 */
#include "platform/audio/synth/blocks/HalfRateReverb.h"

namespace nh::audio {

void HalfRateReverb::prepare(float sampleRate, float roomScale) {
    // At 48 kHz the reverb is prepared for 24 kHz, the rate at which it is stepped.
    reverb_.prepare(0.5f * sampleRate, roomScale);
    reset();
}

void HalfRateReverb::reset() {
    reverb_.reset();
    // The next call must store input before any mean is taken.
    odd_ = false;
    heldLeft_ = heldRight_ = lastLeft_ = lastRight_ = aheadLeft_ = aheadRight_ = 0.0f;
}

void HalfRateReverb::process(float inLeft, float inRight, float& outLeft, float& outRight) {
    odd_ = !odd_;
    if (odd_) {
        heldLeft_ = inLeft;
        heldRight_ = inRight;
        outLeft = lastLeft_;
        outRight = lastRight_;
        return;
    }
    // Every second sample: one reverb step on the pair's mean, one sample ahead of the output.
    lastLeft_ = aheadLeft_;
    lastRight_ = aheadRight_;
    // Inputs 0.2 then 0.6 enter as 0.4.
    reverb_.process(0.5f * (heldLeft_ + inLeft), 0.5f * (heldRight_ + inRight), aheadLeft_,
                    aheadRight_);
    outLeft = 0.5f * (lastLeft_ + aheadLeft_);
    outRight = 0.5f * (lastRight_ + aheadRight_);
}

} // namespace nh::audio
