#pragma once

#include <cmath>
#include <numbers>

namespace nh::audio {

// Constant-power stereo position: -1 hard left, 0 centre, +1 hard right.
struct Panner {
    float left = std::numbers::sqrt2_v<float> * 0.5f;
    float right = std::numbers::sqrt2_v<float> * 0.5f;

    static Panner at(float position) {
        const float clamped = std::fmin(1.0f, std::fmax(-1.0f, position));
        const float angle = (clamped + 1.0f) * 0.25f * std::numbers::pi_v<float>;
        return Panner{std::cos(angle), std::sin(angle)};
    }
};

} // namespace nh::audio
