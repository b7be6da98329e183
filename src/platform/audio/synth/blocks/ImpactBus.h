#pragma once

#include "platform/audio/synth/Panner.h"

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

    float left() const { return left_; }
    float right() const { return right_; }
    void advance() {
        left_ *= factor_;
        right_ *= factor_;
    }

private:
    float factor_ = 0.0f;
    float left_ = 0.0f;
    float right_ = 0.0f;
};

} // namespace nh::audio
