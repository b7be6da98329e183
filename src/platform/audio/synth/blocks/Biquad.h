#pragma once

#include "platform/audio/synth/blocks/StereoSample.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace nh::audio {

// The terms every audio-cookbook design starts from: the centre's angle kept below Nyquist, its
// cosine, and the bandwidth term alpha.
struct CookbookTerms {
    float cosine;
    float alpha;

    static CookbookTerms at(float frequency, float q, float sampleRate) {
        const float nyquistSafe = std::fmin(std::fmax(frequency, 1.0f), 0.49f * sampleRate);
        const float omega = 2.0f * std::numbers::pi_v<float> * nyquistSafe / sampleRate;
        return {std::cos(omega), std::sin(omega) / (2.0f * std::fmax(q, 0.05f))};
    }
};

// Direct form I biquad with the usual audio-cookbook designs. Coefficient updates are cheap enough
// to run at control rate from the audio thread. `Sample` is a float, or a vector of floats for
// several filters (left and right) run at once, each lane with its own design and the same
// arithmetic as a single filter.
template <class Sample> class BiquadOf {
public:
    void setLowpass(float frequency, float q, float sampleRate) {
        assign(design(frequency, q, sampleRate, Shape::Lowpass));
    }
    void setHighpass(float frequency, float q, float sampleRate) {
        assign(design(frequency, q, sampleRate, Shape::Highpass));
    }
    // Band-pass with 0 dB gain at the centre.
    void setBandpass(float frequency, float q, float sampleRate) {
        assign(design(frequency, q, sampleRate, Shape::Bandpass));
    }
    // Designs one lane of a vector of filters.
    void setLowpass(std::size_t lane, float frequency, float q, float sampleRate) {
        assign(lane, design(frequency, q, sampleRate, Shape::Lowpass));
    }
    void setBandpass(std::size_t lane, float frequency, float q, float sampleRate) {
        assign(lane, design(frequency, q, sampleRate, Shape::Bandpass));
    }

    Sample process(Sample x) {
        // The last output enters last: the chain from one output to the next is one multiply and
        // one add, which bounds how fast a filter in a loop can run.
        const Sample y = ((b0_ * x + b1_ * x1_) + (b2_ * x2_ - a2_ * y2_)) - a1_ * y1_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

    void clear() { x1_ = x2_ = y1_ = y2_ = Sample{}; }

private:
    enum class Shape { Lowpass, Highpass, Bandpass };
    struct Design {
        float b0, b1, b2, a1, a2;
    };

    void assign(const Design& d) {
        b0_ = Sample{} + d.b0;
        b1_ = Sample{} + d.b1;
        b2_ = Sample{} + d.b2;
        a1_ = Sample{} + d.a1;
        a2_ = Sample{} + d.a2;
    }
    void assign(std::size_t lane, const Design& d) {
        b0_[lane] = d.b0;
        b1_[lane] = d.b1;
        b2_[lane] = d.b2;
        a1_[lane] = d.a1;
        a2_[lane] = d.a2;
    }

    static Design design(float frequency, float q, float sampleRate, Shape shape) {
        const auto [cosine, alpha] = CookbookTerms::at(frequency, q, sampleRate);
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
        return {b0 / a0, b1 / a0, b2 / a0, -2.0f * cosine / a0, (1.0f - alpha) / a0};
    }

    Sample b0_ = Sample{} + 1.0f, b1_{}, b2_{}, a1_{}, a2_{};
    Sample x1_{}, x2_{}, y1_{}, y2_{};
};

using Biquad = BiquadOf<float>;
using StereoBiquad = BiquadOf<StereoSample>;

} // namespace nh::audio
