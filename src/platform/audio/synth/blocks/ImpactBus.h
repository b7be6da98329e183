#pragma once

#include "platform/audio/synth/blocks/Panner.h"

#include <cmath>

namespace nh::audio {

// The summed envelopes of any number of short impacts that share one decay, per channel: every
// strike adds its amplitude and the sum decays exponentially. Multiplying noise by it gives a
// texture of thousands of impacts a second at the cost of one.
class ImpactBus {
public:
    void prepare(float decaySeconds, float sampleRate) {
        factor_ = std::exp(-6.9077553f / (std::fmax(decaySeconds, 1e-5f) * sampleRate));
    }
    void clear() { left_ = right_ = 0.0f; }

    void strike(float amplitude, const Panner& panner) {
        left_ += amplitude * panner.left;
        right_ += amplitude * panner.right;
    }

    void add(float left, float right) {
        left_ += left;
        right_ += right;
    }

    float left() const { return left_; }
    float right() const { return right_; }
    // Flushes to zero well above the denormal range, which a sparse texture would otherwise
    // spend long stretches in where the audio thread's flush-to-zero is not set.
    void advance() {
        left_ = std::fabs(left_) < kSilence ? 0.0f : left_ * factor_;
        right_ = std::fabs(right_) < kSilence ? 0.0f : right_ * factor_;
    }

private:
    static constexpr float kSilence = 1e-12f;

    float factor_ = 0.0f;
    float left_ = 0.0f;
    float right_ = 0.0f;
};

} // namespace nh::audio
