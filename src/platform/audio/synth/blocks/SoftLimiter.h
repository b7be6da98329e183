#pragma once

#include <cmath>

namespace nh::audio {

// Memoryless soft knee: transparent below the knee, approaching the ceiling smoothly above it,
// so that rare peaks of impulsive scenes stay below the true-peak limit without audible clipping.
class SoftLimiter {
public:
    static constexpr float kKnee = 0.4f;    // -8 dBFS
    static constexpr float kCeiling = 0.7f; // -3.1 dBFS: headroom for inter-sample overshoot

    static float apply(float x) {
        const float magnitude = std::fabs(x);
        if (magnitude <= kKnee) {
            return x;
        }
        const float span = kCeiling - kKnee;
        const float shaped = kKnee + span * std::tanh((magnitude - kKnee) / span);
        return std::copysign(shaped, x);
    }
};

} // namespace nh::audio
