#pragma once

#include <cmath>
#include <numbers>

namespace nh::audio {

// Direct form I biquad with the usual audio-cookbook designs. Coefficient updates are cheap enough
// to run at control rate from the audio thread.
class Biquad {
public:
    void setLowpass(float frequency, float q, float sampleRate) {
        design(frequency, q, sampleRate, Shape::Lowpass);
    }
    void setHighpass(float frequency, float q, float sampleRate) {
        design(frequency, q, sampleRate, Shape::Highpass);
    }
    // Band-pass with 0 dB gain at the centre.
    void setBandpass(float frequency, float q, float sampleRate) {
        design(frequency, q, sampleRate, Shape::Bandpass);
    }

    float process(float x) {
        // The last output enters last: the chain from one output to the next is one multiply and
        // one add, which bounds how fast a filter in a loop can run.
        const float y = ((b0_ * x + b1_ * x1_) + (b2_ * x2_ - a2_ * y2_)) - a1_ * y1_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

    void clear() { x1_ = x2_ = y1_ = y2_ = 0.0f; }

private:
    enum class Shape { Lowpass, Highpass, Bandpass };

    void design(float frequency, float q, float sampleRate, Shape shape) {
        const float nyquistSafe = std::fmin(std::fmax(frequency, 1.0f), 0.49f * sampleRate);
        const float omega = 2.0f * std::numbers::pi_v<float> * nyquistSafe / sampleRate;
        const float cosine = std::cos(omega);
        const float alpha = std::sin(omega) / (2.0f * std::fmax(q, 0.05f));
        const float a0 = 1.0f + alpha;
        float b0 = 0.0f;
        float b1 = 0.0f;
        float b2 = 0.0f;
        switch (shape) {
        case Shape::Lowpass:
            b0 = b2 = (1.0f - cosine) * 0.5f;
            b1 = 1.0f - cosine;
            break;
        case Shape::Highpass:
            b0 = b2 = (1.0f + cosine) * 0.5f;
            b1 = -(1.0f + cosine);
            break;
        case Shape::Bandpass:
            b0 = alpha;
            b1 = 0.0f;
            b2 = -alpha;
            break;
        }
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2.0f * cosine / a0;
        a2_ = (1.0f - alpha) / a0;
    }

    float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
    float x1_ = 0.0f, x2_ = 0.0f, y1_ = 0.0f, y2_ = 0.0f;
};

} // namespace nh::audio
