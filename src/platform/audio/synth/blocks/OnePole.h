#pragma once

#include <cmath>
#include <numbers>

namespace nh::audio {

// One-pole low-pass; the high-pass output is the input minus the low-pass.
class OnePole {
public:
    void setCutoff(float frequency, float sampleRate) {
        coefficient_ = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * frequency / sampleRate);
    }
    // Time constant in seconds, for smoothing control signals.
    void setTimeConstant(float seconds, float sampleRate) {
        coefficient_ = 1.0f - std::exp(-1.0f / (std::fmax(seconds, 1e-6f) * sampleRate));
    }
    float lowpass(float x) {
        state_ += coefficient_ * (x - state_);
        return state_;
    }
    float highpass(float x) { return x - lowpass(x); }
    float value() const { return state_; }
    void reset(float value = 0.0f) { state_ = value; }

private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

} // namespace nh::audio
