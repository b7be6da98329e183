#pragma once

namespace nh::audio {

// sin(2*pi*phase) for a phase in [0, 1), accurate to about 1e-6: a ninth-order odd polynomial on
// the folded quarter wave. Several times cheaper than std::sin inside oscillator banks.
inline float fastSine(float phase) {
    float x = phase - 0.5f; // [-0.5, 0.5); sin(2*pi*phase) = -sin(2*pi*x)
    if (x > 0.25f) {
        x = 0.5f - x;
    } else if (x < -0.25f) {
        x = -0.5f - x;
    }
    const float z = 6.28318530718f * x;
    const float z2 = z * z;
    const float series =
        z * (1.0f + z2 * (-1.0f / 6.0f +
                          z2 * (1.0f / 120.0f + z2 * (-1.0f / 5040.0f + z2 * (1.0f / 362880.0f)))));
    return -series;
}

// Advances a phase in [0, 1) by an increment in cycles per sample.
inline float advancePhase(float phase, float increment) {
    phase += increment;
    phase -= static_cast<float>(static_cast<int>(phase));
    return phase;
}

} // namespace nh::audio
