#pragma once

#include <cmath>
#include <numbers>

namespace nh::audio {

// One-pole low-pass; the high-pass output is the input minus the low-pass.
class OnePole {
public:
    void setCutoff(float frequency, float sampleRate) {
        keep_ = std::exp(-2.0f * std::numbers::pi_v<float> * frequency / sampleRate);
        coefficient_ = 1.0f - keep_;
    }
    // Time constant in seconds, for smoothing control signals.
    void setTimeConstant(float seconds, float sampleRate) {
        keep_ = std::exp(-1.0f / (std::fmax(seconds, 1e-6f) * sampleRate));
        coefficient_ = 1.0f - keep_;
    }
    float lowpass(float x) {
        // The state enters through one multiply and one add (not a subtract, a multiply and an
        // add): the recurrence is what bounds a filter in a loop.
        state_ = coefficient_ * x + keep_ * state_;
        return state_;
    }
    float highpass(float x) { return x - lowpass(x); }
    float value() const { return state_; }
    void reset(float value = 0.0f) { state_ = value; }

private:
    float coefficient_ = 1.0f;
    float keep_ = 0.0f; // 1 - coefficient_
    float state_ = 0.0f;
};

} // namespace nh::audio
