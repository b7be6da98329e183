#pragma once

#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/StereoSample.h"

#include <cstddef>

namespace nh::audio {

// The audio-cookbook band-pass with 0 dB at the centre, as Biquad::setBandpass designs it, in
// three multiplies a sample: its numerator is b0 (1 - z^-2), so the input needs only one. For the
// many noise bands of the weather textures, whose centres move at control rate. `Sample` is a
// float, or a vector of floats for several bands (left and right) filtered at once, each lane
// with its own tuning and the same arithmetic as a single band.
template <class Sample> class BandPassOf {
public:
    // Tunes every lane.
    void set(float frequency, float q, float sampleRate) {
        const Design design = designFor(frequency, q, sampleRate);
        gain_ = Sample{} + design.gain;
        a1_ = Sample{} + design.a1;
        a2_ = Sample{} + design.a2;
    }
    // Tunes one lane of a vector of bands.
    void setLane(std::size_t lane, float frequency, float q, float sampleRate) {
        const Design design = designFor(frequency, q, sampleRate);
        gain_[lane] = design.gain;
        a1_[lane] = design.a1;
        a2_[lane] = design.a2;
    }

    Sample process(Sample x) {
        // The last output enters last, as in Biquad: a short chain from one output to the next.
        const Sample y = (gain_ * (x - x2_) - a2_ * y2_) - a1_ * y1_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

    void clear() { x1_ = x2_ = y1_ = y2_ = Sample{}; }

private:
    struct Design {
        float gain, a1, a2;
    };
    static Design designFor(float frequency, float q, float sampleRate) {
        const auto [cosine, alpha] = CookbookTerms::at(frequency, q, sampleRate);
        const float a0 = 1.0f + alpha;
        return {alpha / a0, -2.0f * cosine / a0, (1.0f - alpha) / a0};
    }

    Sample gain_{}, a1_{}, a2_{};
    Sample x1_{}, x2_{}, y1_{}, y2_{};
};

using BandPass = BandPassOf<float>;
using StereoBandPass = BandPassOf<StereoSample>;

} // namespace nh::audio
