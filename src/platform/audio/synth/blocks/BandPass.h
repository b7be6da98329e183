#pragma once

#include <cmath>
#include <numbers>

namespace nh::audio {

// The audio-cookbook band-pass with 0 dB at the centre, as Biquad::setBandpass designs it, in
// three multiplies a sample: its numerator is b0 (1 - z^-2), so the input needs only one. For the
// many noise bands of the weather textures, whose centres move at control rate.
class BandPass {
public:
    void set(float frequency, float q, float sampleRate) {
        const float nyquistSafe = std::fmin(std::fmax(frequency, 1.0f), 0.49f * sampleRate);
        const float omega = 2.0f * std::numbers::pi_v<float> * nyquistSafe / sampleRate;
        const float alpha = std::sin(omega) / (2.0f * std::fmax(q, 0.05f));
        const float a0 = 1.0f + alpha;
        gain_ = alpha / a0;
        a1_ = -2.0f * std::cos(omega) / a0;
        a2_ = (1.0f - alpha) / a0;
    }

    float process(float x) {
        // The last output enters last, as in Biquad: a short chain from one output to the next.
        const float y = (gain_ * (x - x2_) - a2_ * y2_) - a1_ * y1_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

    void clear() { x1_ = x2_ = y1_ = y2_ = 0.0f; }

private:
    float gain_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
    float x1_ = 0.0f, x2_ = 0.0f, y1_ = 0.0f, y2_ = 0.0f;
};

} // namespace nh::audio
